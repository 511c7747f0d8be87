# Debian's emscripten: header-only libraries come through a folder of symlinks, because
# passing -I/usr/include would let glibc's headers shadow the sysroot.
set(EVAC_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${EVAC_WEB_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${EVAC_WEB_INCLUDE}/nlohmann SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${EVAC_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
