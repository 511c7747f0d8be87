/*
 * Picks a font file by trying fixed paths on disk, then asking fontconfig twice: first insisting
 * on Chinese coverage, then taking its best match whatever it covers. The first step that yields a
 * path wins, so an empty path means that none did.
 */
#include "backend/sdl/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

namespace engine {
namespace {

// The best match fontconfig has for a pattern such as ":lang=zh-cn"; empty when none.
FontChoice AskFontconfig(const std::string& pattern, bool needLanguage) {
  FontChoice choice;
  if (!FcInit()) return choice;
  FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  FcConfigSubstitute(nullptr, query, FcMatchPattern);
  FcDefaultSubstitute(query);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, query, &result);
  FcChar8* file = nullptr;
  int index = 0;
  // Fontconfig answers with its nearest font even when that lacks the language asked for, so
  // coverage is tested on the match itself. The file string belongs to the match and must be
  // copied before the match is destroyed.
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcLangSet* langs = nullptr;
    bool covers = FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
                  FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-cn")) != FcLangDifferentLang;
    if (covers || !needLanguage) choice = {reinterpret_cast<const char*>(file), index, covers};
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(query);
  return choice;
}

}  // namespace

std::vector<std::string> FontSearch::DefaultCjkFiles() {
  return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
}

FontChoice LocateFont(const FontSearch& search) {
  for (const std::string& path : search.cjkFiles) {
    std::error_code ignored;
    // Passing an error code makes a path that cannot be examined count as absent instead of
    // throwing.
    if (std::filesystem::is_regular_file(path, ignored)) return {path, 0, true};
  }
  FontChoice cjk = AskFontconfig(search.cjkPattern, true);
  if (!cjk.path.empty()) return cjk;
  return AskFontconfig(search.anyPattern, false);
}

}  // namespace engine
