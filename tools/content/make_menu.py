#!/usr/bin/python3
"""Writes the home scene and its two window templates:

  content/scenes/Menu.json            the home menu, world map, settings, exit dialog, loading
  content/resources/UI/Shop.json      the shop window: gun cards to try and buy, boost items, free coins
  content/resources/UI/GunChoice.json the gun choice: both slots, a card per gun, play

The layouts share one look with the level's menus (LevelMenus.json): brass-framed boards
on a dimmed screen, flat buttons with a shine and a shade, cream and gold text. Buttons
inside a template reach the home menu through objects the scene adds to the instance
(ids of a template stay inside it).

Run from anywhere: /usr/bin/python3 tools/content/make_menu.py [--check]
"""
import argparse
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

FRAME = [0.74, 0.6, 0.32, 1]
FACE = [0.13, 0.15, 0.2, 0.97]
HEADER = [0.19, 0.22, 0.3, 1]
GOLD = [0.95, 0.74, 0.3, 1]
CREAM = [0.97, 0.93, 0.82, 1]
DIM = [0.02, 0.03, 0.05, 0.62]
GREEN = [0.3, 0.6, 0.22, 1]
BLUE = [0.23, 0.45, 0.68, 1]
RED = [0.66, 0.24, 0.2, 1]
GREY = [0.32, 0.35, 0.42, 1]
GOLD_FACE = [0.72, 0.5, 0.16, 1]

# The catalogue as the menus show it: template, shown name, the gun an unlock needs first.
SLOT_A = [("Pistol", "手枪", None), ("DualPistols", "双枪", "Pistol"), ("SMG", "冲锋枪", "DualPistols"),
          ("Rifle", "步枪", "SMG")]
SLOT_B = [("Shotgun", "霰弹枪", None), ("MachineGun", "机枪", "Shotgun"), ("Sniper", "狙击枪", "MachineGun"),
          ("Laser", "激光枪", "Sniper")]
WORLDS = ["城郊", "工业区", "港口"]
LEVELS_PER_WORLD = 10
PAGE_WIDTH = 1280


# --- building blocks -------------------------------------------------------------------

def rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 100), pivot=None):
    fields = {"anchorMin": list(amin), "anchorMax": list(amax or amin), "anchoredPosition": list(pos),
              "sizeDelta": list(size)}
    if pivot:
        fields["pivot"] = list(pivot)
    return {"type": "UiRect", "fields": fields}


FILL = rect((0, 0), (1, 1), size=(0, 0))


def node(name, place, *components, children=None, id=None, active=True):
    out = {}
    if id:
        out["id"] = id
    out["name"] = name
    if not active:
        out["active"] = False
    out["components"] = [place] + [c for c in components if c]
    if children:
        out["children"] = children
    return out


def image(sprite=None, color=None, hit=False, **extra):
    fields = {}
    if sprite:
        fields["sprite"] = sprite
    if color:
        fields["color"] = color
    if not hit:
        fields["raycastTarget"] = False
    fields.update(extra)
    return {"type": "Image", "fields": fields}


def text(value, size, color=CREAM, align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": align}}


def label(name, place, value, size, color=CREAM, align="MiddleCenter", id=None):
    return node(name, place, text(value, size, color, align), id=id)


def call(target, kind, method, **arg):
    handler = {"target": target, "type": kind, "method": method}
    handler.update(arg)
    return handler


def button_comp(handlers, shortcut=None):
    fields = {"onClick": handlers}
    if shortcut:
        fields["shortcutKey"] = shortcut
    return {"type": "Button", "fields": fields}


def flat_button(name, place, caption, handlers, face=GREEN, size=34, shortcut=None, id=None, extra=None,
                caption_id=None):
    """A brass-edged button with a coloured face, as the level's menus draw theirs."""
    return node(name, place, image(color=FRAME, hit=True), button_comp(handlers, shortcut), *(extra or []), id=id,
                children=[node("Face", rect((0, 0), (1, 1), size=(-8, -8)), image(color=face), children=[
                    node("Shine", rect((0, 0), (1, 0.45), size=(0, 0)), image(color=[1, 1, 1, 0.13])),
                    node("Shade", rect((0, 1), (1, 1), size=(0, 8), pivot=(0.5, 1)), image(color=[0, 0, 0, 0.22])),
                    label("Label", FILL, caption, size, id=caption_id)])])


def round_button(name, place, sprite, handlers, shortcut=None, id=None):
    return node(name, place, image(sprite, hit=True), button_comp(handlers, shortcut), id=id)


def board(name, place, title, children, id=None, active=True, header=100):
    """A framed board with a title band; children are placed on its face (y from the top)."""
    return node(name, place, id=id, active=active, children=[
        node("Shadow", rect((0, 0), (1, 1), pos=(8, 10), size=(0, 0)), image(color=[0, 0, 0, 0.4])),
        node("Frame", FILL, image(color=FRAME, hit=True)),
        node("Face", rect((0, 0), (1, 1), size=(-10, -10)), image(color=FACE), children=[
            node("Header", rect((0, 0), (1, 0), size=(0, header), pivot=(0.5, 0)), image(color=HEADER)),
            node("HeaderEdge", rect((0, 0), (1, 0), pos=(0, header), size=(0, 3), pivot=(0.5, 0)), image(color=FRAME)),
            label("Title", rect((0, 0), (1, 0), pos=(0, 16), size=(0, header - 30), pivot=(0.5, 0)), title, 46, GOLD),
        ] + children)])


def dimmed(name, children, id=None, active=True, components=()):
    return node(name, FILL, image(color=DIM, hit=True), *components, id=id, active=active, children=children)


def coin_box(name, place, id):
    return node(name, place, image("Sprites/UI/Bar_Frame"), children=[
        node("Icon", rect((0, 0.5), pos=(34, 0), size=(54, 54)), image("Sprites/UI/Coin")),
        label("Count", rect((0, 0), (1, 1), pos=(70, 0), size=(-86, 0), pivot=(0, 0.5)), "0", 34, GOLD, "MiddleLeft",
              id=id)])


def top_right_coins(id):
    return coin_box("Coins", rect((1, 0), pos=(-24, 24), size=(240, 64), pivot=(1, 0)), id)


def gun_record(gun, id, prefix):
    return {"id": id, "name": prefix + gun, "template": "Guns/" + gun}


def records(prefix):
    """Records of every gun, for the cards of one template: they share the stored values of
    the gun manager's own records by gunID, and go with the scene when it closes."""
    return node(prefix + "Guns", rect(), active=False, children=[
        gun_record(gun, prefix.lower() + gun, prefix) for gun, _, _ in SLOT_A + SLOT_B])


# --- the shop --------------------------------------------------------------------------

def gun_card(gun, shown, need, x, y):
    g = gun
    fields = {"gunID": f"#shop{g}", "currentRangeDamage": f"#damage{g}", "upgradeRangeDamageStep": f"#step{g}",
              "price": f"#price{g}", "lockedObj": f"#locked{g}", "unlockPriceTxt": f"#unlockPrice{g}",
              "dot": f"#dot{g}", "dotHoder": f"#dots{g}", "dotImageOn": "Sprites/Menu/Dot_On",
              "dotImageOff": "Sprites/Menu/Dot_Off", "dotSpacing": 22}
    if need:
        fields["NeedGun"] = f"#shop{need}"
    me = f"#card{g}"
    return node("Card " + g, rect((0, 0), pos=(x, y), size=(256, 212), pivot=(0, 0)),
                {"type": "ShopCharacterUpgrade", "fields": fields}, id=f"card{g}", children=[
        node("Frame", FILL, image(color=FRAME)),
        node("Face", rect((0, 0), (1, 1), size=(-6, -6)), image(color=HEADER)),
        label("Name", rect((0, 0), (1, 0), pos=(0, 8), size=(0, 34), pivot=(0.5, 0)), shown, 28, GOLD),
        node("Icon", rect((0.5, 0), pos=(0, 42), size=(144, 72), pivot=(0.5, 0)), image("Sprites/Guns/" + icon_of(g))),
        label("DamageCaption", rect((0, 0), pos=(14, 116), size=(80, 30), pivot=(0, 0)), "伤害", 24, CREAM, "MiddleLeft"),
        label("Damage", rect((0, 0), pos=(70, 116), size=(70, 30), pivot=(0, 0)), "0", 26, CREAM, "MiddleLeft",
              id=f"damage{g}"),
        label("Step", rect((0, 0), pos=(136, 116), size=(110, 30), pivot=(0, 0)), "", 26, [0.62, 0.88, 0.48, 1],
              "MiddleLeft", id=f"step{g}"),
        node("Dots", rect((0, 1), pos=(12, -24), size=(130, 22), pivot=(0, 0.5)), id=f"dots{g}", children=[
            node("Dot", rect((0, 0.5), pos=(10, 0), size=(18, 18)), image("Sprites/Menu/Dot_Off"), id=f"dot{g}")]),
        flat_button("UpgradeButton", rect((1, 1), pos=(-8, -8), size=(104, 46), pivot=(1, 1)), "0",
                    [call(me, "ShopCharacterUpgrade", "Upgrade")], BLUE, 26, caption_id=f"price{g}"),
        node("Locked", FILL, image(color=[0.05, 0.06, 0.09, 0.82], hit=True), id=f"locked{g}", children=[
            node("Lock", rect((0.5, 0), pos=(0, 54), size=(72, 72), pivot=(0.5, 0)), image("Sprites/Menu/Lock")),
            label("Name", rect((0, 0), (1, 0), pos=(0, 8), size=(0, 34), pivot=(0.5, 0)), shown, 28, GOLD),
            flat_button("UnlockButton", rect((0.5, 1), pos=(0, -14), size=(200, 54), pivot=(0.5, 1)), "0金币",
                        [call(me, "ShopCharacterUpgrade", "UnlockPrice")], GREEN, 28, caption_id=f"unlockPrice{g}")]),
        # Over the lock: a locked gun can be tried before it is bought.
        flat_button("TryButton", rect((1, 0), pos=(-6, 6), size=(72, 38), pivot=(1, 0)), "试用",
                    [call(f"#try{g}", "TryGunButton", "Try")], GREY, 22, id=f"try{g}",
                    extra=[{"type": "TryGunButton", "fields": {"gunID": f"#shop{g}", "gunName": shown,
                                                               "highlight": f"#highlight{g}"}}]),
        highlight_frame(f"highlight{g}")])


def highlight_frame(id):
    """A bright edge round a card, shown for a moment when the player comes back to it."""
    edge = [1, 0.86, 0.4, 1]
    return node("Highlight", FILL, id=id, children=[
        node("Top", rect((0, 0), (1, 0), size=(0, 6), pivot=(0.5, 0)), image(color=edge)),
        node("Bottom", rect((0, 1), (1, 1), size=(0, 6), pivot=(0.5, 1)), image(color=edge)),
        node("Left", rect((0, 0), (0, 1), size=(6, 0), pivot=(0, 0.5)), image(color=edge)),
        node("Right", rect((1, 0), (1, 1), size=(6, 0), pivot=(1, 0.5)), image(color=edge))])


def icon_of(gun):
    return {"Rifle": "AssaultRifle", "Sniper": "SniperRifle"}.get(gun, gun)


# The boost items the level's boost panel spends: card id, BOOST_ITEM value, name, what it
# does (the panel's timers), icon, price of one.
BOOSTS = [("Double", 0, "双倍弹", "每次射击弹丸翻倍\n持续 25 秒", "Sprites/Zones/Boost_Double", 200),
          ("Poison", 1, "毒弹", "命中的敌人中毒\n持续 30 秒", "Sprites/Zones/Boost_Poison", 150),
          ("Freeze", 2, "冰冻弹", "命中的敌人被冻住\n持续 30 秒", "Sprites/Zones/Boost_Freeze", 150)]


def boost_card(kind, item, shown, line, icon, price, x, y):
    me = f"#boost{kind}"
    fields = {"item": item, "price": price, "stockTxt": f"#stock{kind}", "priceTxt": f"#boostPrice{kind}"}
    return node("Boost " + kind, rect((0, 0), pos=(x, y), size=(300, 390), pivot=(0, 0)),
                {"type": "ShopBoostItem", "fields": fields}, id=f"boost{kind}", children=[
        node("Frame", FILL, image(color=FRAME)),
        node("Face", rect((0, 0), (1, 1), size=(-6, -6)), image(color=HEADER)),
        label("Name", rect((0, 0), (1, 0), pos=(0, 10), size=(0, 40), pivot=(0.5, 0)), shown, 32, GOLD),
        node("Icon", rect((0.5, 0), pos=(0, 58), size=(120, 120), pivot=(0.5, 0)), image(icon)),
        label("Stock", rect((1, 0), pos=(-16, 150), size=(100, 36), pivot=(1, 0)), "x0", 30, CREAM, "MiddleRight",
              id=f"stock{kind}"),
        label("Line", rect((0, 0), (1, 0), pos=(0, 192), size=(-24, 84), pivot=(0.5, 0)), line, 26, CREAM),
        flat_button("BuyButton", rect((0.5, 1), pos=(0, -16), size=(220, 70), pivot=(0.5, 1)), "0金币",
                    [call(me, "ShopBoostItem", "Buy")], GREEN, 30, caption_id=f"boostPrice{kind}")])


def shop():
    cards = [gun_card(g, shown, need, 24 + 268 * (i % 4), 12 + 226 * row)
             for row, slot in enumerate((SLOT_A, SLOT_B)) for i, (g, shown, need) in enumerate(slot)]
    tabs = [("UpgradeTab", "枪械升级", "#upgradePanel", "upgradeTab"),
            ("SecondTab", "装备", "#gearPanel", "gearTab"),
            ("CoinsTab", "金币", "#coinsPanel", "coinsTab")]
    tab_buttons = [node(name, rect((0, 0), pos=(40 + 232 * i, 112), size=(220, 60), pivot=(0, 0)),
                        image("Sprites/Menu/Tab_Inactive", hit=True),
                        button_comp([call("#shopWindow", "ShopManager", "SwichPanel", objectArg=panel)]), id=id,
                        children=[label("Label", FILL, caption, 30, CREAM)])
                   for i, (name, caption, panel, id) in enumerate(tabs)]
    panel_place = rect((0, 0), (1, 1), pos=(0, 186), size=(0, -196), pivot=(0.5, 0))
    panels = [
        node("UpgradePanel", panel_place, id="upgradePanel", children=cards),
        node("GearPanel", panel_place, id="gearPanel", children=[
            boost_card(kind, item, shown, line, icon, price, 70 + 340 * i, 24)
            for i, (kind, item, shown, line, icon, price) in enumerate(BOOSTS)] + [
            label("Hint", rect((0.5, 1), pos=(0, -24), size=(1000, 40), pivot=(0.5, 1)),
                  "关卡中点开道具栏使用；手雷和火箭在关卡中用金币购买", 24, CREAM)]),
        node("CoinsPanel", panel_place, id="coinsPanel", children=[
            node("Coin", rect((0.5, 0.3), size=(120, 120)), image("Sprites/UI/Coin")),
            label("Offer", rect((0.5, 0.48), size=(800, 56)), "观看视频，免费获得 300 金币", 34, CREAM),
            flat_button("FreeCoins", rect((0.5, 0.66), size=(320, 84)), "免费金币",
                        [call("#freeCoins", "RewardAdsitem", "WatchVideoAd")], GREEN, 36, id="freeCoins",
                        extra=[{"type": "RewardAdsitem", "fields": {"but": "#freeCoins", "rewardedTxt": "#rewardedTxt"}}],
                        caption_id="rewardedTxt")])]
    window = board("Board", rect(size=(1120, 690), pos=(0, 6)), "商店", tab_buttons + panels, header=100)
    fields = {"shopPanels": ["#upgradePanel", "#gearPanel", "#coinsPanel"],
              "buttonActiveImage": "Sprites/Menu/Tab_Active", "buttonInActiveImage": "Sprites/Menu/Tab_Inactive",
              "upgradeBut": "#upgradeTab", "upgradeWallBtn": "#gearTab", "buyCoinBut": "#coinsTab"}
    return dimmed("Shop", [records("Shop"), window], id="shopWindow",
                  components=[{"type": "ShopMenuPopupUI"}, {"type": "ShopManager", "fields": fields}])


# --- the gun choice --------------------------------------------------------------------

def choose_card(gun, shown, x, y):
    me = f"#choose{gun}"
    return node("Choose " + gun, rect((0, 0), pos=(x, y), size=(172, 150), pivot=(0, 0)),
                image(color=HEADER, hit=True), button_comp([call(me, "ChooseItemUI", "SetGun")]),
                {"type": "ChooseItemUI", "fields": {"icon": f"#chooseIcon{gun}", "gunID": f"#choice{gun}",
                                                    "unlockBtn": f"#chooseLock{gun}", "pick": f"#pick{gun}"}},
                id=f"choose{gun}", children=[
        node("Pick", rect((0, 0), (1, 1), size=(0, 0)), image(color=[1, 1, 1, 1]), id=f"pick{gun}", children=[
            node("Inner", rect((0, 0), (1, 1), size=(-8, -8)), image(color=HEADER))]),
        node("Icon", rect((0.5, 0), pos=(0, 18), size=(144, 72), pivot=(0.5, 0)), image(), id=f"chooseIcon{gun}"),
        label("Name", rect((0, 1), (1, 1), pos=(0, -6), size=(0, 36), pivot=(0.5, 1)), shown, 26, GOLD),
        node("Lock", FILL, image(color=[0.05, 0.06, 0.09, 0.8], hit=True),
             button_comp([call(me, "ChooseItemUI", "OpenShop")]), id=f"chooseLock{gun}", children=[
            node("Padlock", rect((0.5, 0.42), size=(64, 64)), image("Sprites/Menu/Lock")),
            label("Hint", rect((0, 1), (1, 1), pos=(0, -6), size=(0, 36), pivot=(0.5, 1)), "去商店解锁", 22, CREAM)])])


def slot_picture(name, caption, y, id):
    """A chosen gun's picture; the padlock stands in while the slot has no unlocked gun."""
    return node(name + "Frame", rect((0, 0), pos=(40, y), size=(300, 200), pivot=(0, 0)), image(color=FRAME), children=[
        node("Face", rect((0, 0), (1, 1), size=(-8, -8)), image(color=HEADER)),
        label("Caption", rect((0, 0), (1, 0), pos=(0, 8), size=(0, 36), pivot=(0.5, 0)), caption, 28, GOLD),
        node(name, rect((0.5, 0), pos=(0, 56), size=(240, 120), pivot=(0.5, 0)),
             image("Sprites/Menu/Lock", preserveAspect=True), id=id)])


def gun_choice():
    cards = [choose_card(g, shown, 380 + 182 * i, 150 + 220 * row)
             for row, slot in enumerate((SLOT_A, SLOT_B)) for i, (g, shown, _) in enumerate(slot)]
    rows = [label("RowA", rect((0, 0), pos=(380, 112), size=(400, 34), pivot=(0, 0)), "主武器", 26, CREAM, "MiddleLeft"),
            label("RowB", rect((0, 0), pos=(380, 332), size=(400, 34), pivot=(0, 0)), "副武器", 26, CREAM, "MiddleLeft")]
    play = flat_button("PlayButton", rect((1, 1), pos=(-40, -28), size=(300, 84), pivot=(1, 1)), "出发",
                       [call("#chooser", "WeaponChooser", "PlayGame")], GREEN, 40, shortcut="Return")
    slots = [slot_picture("SlotA", "主武器", 120, "slotA"), slot_picture("SlotB", "副武器", 340, "slotB")]
    window = board("Board", rect(size=(1400 - 280, 690), pos=(0, 6)), "选择武器", slots + rows + cards + [play])
    fields = {"gunTypeA": "#slotA", "gunTypeB": "#slotB",
              "listGunA": ["#choice" + g for g, _, _ in SLOT_A], "listGunB": ["#choice" + g for g, _, _ in SLOT_B]}
    return dimmed("GunChoice", [records("Choice"), window], id="chooser",
                  components=[{"type": "WeaponChooser", "fields": fields}])


# --- the home scene --------------------------------------------------------------------

HOME = "#home"


def home_call(method, **arg):
    return [call(HOME, "MainMenuHomeScene", method, **arg)]


def start_panel():
    buttons = [("PlayButton", "开始游戏", home_call("OpenMap", boolArg=True), GREEN, None),
               ("ShopButton", "商店", home_call("OpenShop", boolArg=True), BLUE, None),
               ("SettingsButton", "设置", home_call("Setting", boolArg=True), GREY, None)]
    return node("StartUI", FILL, id="startUI", children=[
        node("Band", rect((0, 0), (1, 0), pos=(0, 128), size=(0, 170), pivot=(0.5, 0)), image(color=[0.06, 0.07, 0.1, 0.72]),
             children=[
                 node("EdgeTop", rect((0, 0), (1, 0), size=(0, 4), pivot=(0.5, 0)), image(color=FRAME)),
                 node("EdgeBottom", rect((0, 1), (1, 1), size=(0, 4), pivot=(0.5, 1)), image(color=FRAME)),
                 label("Title", rect((0, 0), (1, 0), pos=(0, 10), size=(0, 110), pivot=(0.5, 0)), "撤离点", 96, CREAM),
                 label("Subtitle", rect((0, 0), (1, 0), pos=(0, 118), size=(0, 44), pivot=(0.5, 0)), "EVAC POINT", 34,
                       GOLD)]),
        top_right_coins("coinsStart"),
        round_button("ExitButton", rect((0, 0), pos=(24, 24), size=(84, 84), pivot=(0, 0)), "Sprites/Menu/Button_Close",
                     home_call("OpenExitGame", boolArg=True)),
    ] + [flat_button(name, rect((1, 0.5), pos=(-90, -20 + 110 * i), size=(340, 90), pivot=(1, 0.5)), caption,
                     handlers, face, 40, shortcut) for i, (name, caption, handlers, face, shortcut) in enumerate(buttons)]
        + [tutorial_corner()])


def tutorial_corner():
    """The tutorial's button (marked once finished) and the callout a new player sees once."""
    callout = node("TutorialCallout", rect((0, 1), pos=(0, 26), size=(300, 64), pivot=(0, 0)), id="tutorialCallout",
                   active=False, children=[
        node("Frame", FILL, image(color=FRAME)),
        node("Face", rect((0, 0), (1, 1), size=(-6, -6)), image(color=FACE), children=[
            label("Line", rect((0, 0), (1, 1), pos=(20, 0), size=(-96, 0)), "先来练练手吧！", 24, GOLD)]),
        node("Pointer", rect((0, 0), pos=(34, -22), size=(54, 84), pivot=(0.5, 0)), image("Sprites/UI/Pointer")),
        round_button("Close", rect((1, 0.5), pos=(-8, 0), size=(44, 44), pivot=(1, 0.5)), "Sprites/Menu/Button_Close",
                     [call("#tutorialCorner", "TutorialOffer", "Dismiss")])])
    done_mark = node("TutorialDoneMark", rect((1, 0), pos=(6, -14), size=(92, 32), pivot=(1, 0)),
                     image(color=[0.1, 0.1, 0.13, 0.9]), id="tutorialDoneMark", active=False,
                     children=[label("Line", FILL, "已完成", 22, GOLD)])
    return node("TutorialCorner", rect((0, 0.5), pos=(90, -20), size=(300, 90), pivot=(0, 0.5)),
                {"type": "TutorialOffer", "fields": {"offerUI": "#tutorialCallout", "doneMark": "#tutorialDoneMark"}},
                id="tutorialCorner", children=[
        flat_button("TutorialButton", FILL, "新手训练", home_call("Tutorial"), GOLD_FACE, 38), done_mark, callout])


def level_button(n, world, x, y):
    me = f"#level{n}"
    return node(f"Level {n}", rect((0, 0), pos=(x, y), size=(132, 132)), image("Sprites/Menu/Level_Passed", hit=True),
                button_comp([call(me, "Level", "Play")]),
                {"type": "Level", "fields": {
                    "world": world, "level": n, "numberTxt": f"#number{n}", "lockContainer": f"#lock{n}",
                    "openingContainer": f"#next{n}", "passedContainer": f"#passed{n}",
                    "stars": [f"#star{n}_{k}" for k in range(3)], "starOn": "Sprites/UI/Star_Full",
                    "starOff": "Sprites/UI/Star_Empty"}}, id=f"level{n}", children=[
        node("Next", FILL, image("Sprites/Menu/Level_Next"), id=f"next{n}", children=[
            label("Caption", rect((0.5, 1), pos=(0, 30), size=(160, 34)), "下一关", 26, GOLD)]),
        node("Lock", FILL, image("Sprites/Menu/Level_Locked"), id=f"lock{n}", children=[
            node("Padlock", rect((0.5, 0), pos=(0, 100), size=(36, 36)), image("Sprites/Menu/Lock"))]),
        label("Number", rect((0.5, 0), pos=(0, 48), size=(132, 60)), str(n), 50, CREAM, id=f"number{n}"),
        node("Passed", rect((0.5, 1), pos=(0, -26), size=(120, 40)), id=f"passed{n}", children=[
            node(f"Star {k + 1}", rect((0.5, 0.5), pos=(-38 + 38 * k, 0), size=(38, 38)), image("Sprites/UI/Star_Empty"),
                 id=f"star{n}_{k}") for k in range(3)])])


def world_page(world):
    first = (world - 1) * LEVELS_PER_WORLD
    buttons = [level_button(first + i + 1, world, 250 + 195 * (i % 5), 270 + 200 * (i // 5))
               for i in range(LEVELS_PER_WORLD)]
    return node(f"World {world}", rect((0, 0), pos=(PAGE_WIDTH * (world - 1), 0), size=(PAGE_WIDTH, 720), pivot=(0, 0)),
                children=[label("Title", rect((0.5, 0), pos=(0, 120), size=(800, 70)),
                                f"世界 {world} · {WORLDS[world - 1]}", 48, GOLD)] + buttons)


def map_panel():
    map_call = lambda method: [call("#mapUI", "MapControllerUI", method)]  # noqa: E731
    return node("MapUI", FILL, image(color=[0.08, 0.1, 0.13, 1.0], hit=True),
                {"type": "MapControllerUI", "fields": {"BlockLevel": "#strip", "howManyBlocks": len(WORLDS),
                                                       "step": PAGE_WIDTH, "music": "Music/Map",
                                                       "nextBtn": "#nextPage", "preBtn": "#prePage"}},
                id="mapUI", active=False, children=[
        node("Strip", rect((0, 0), pos=(0, 0), size=(PAGE_WIDTH, 720), pivot=(0, 0)), id="strip",
             children=[world_page(w) for w in range(1, len(WORLDS) + 1)]),
        round_button("PrePage", rect((0, 0.5), pos=(40, 40), size=(104, 104), pivot=(0, 0.5)), "Sprites/Menu/Arrow_Left",
                     map_call("Pre"), id="prePage"),
        round_button("NextPage", rect((1, 0.5), pos=(-40, 40), size=(104, 104), pivot=(1, 0.5)),
                     "Sprites/Menu/Arrow_Right", map_call("Next"), id="nextPage"),
        round_button("HomeButton", rect((0, 0), pos=(24, 24), size=(84, 84), pivot=(0, 0)), "Sprites/Menu/Button_Home",
                     home_call("OpenMap", boolArg=False), shortcut="Escape"),
        top_right_coins("coinsMap")])


def lab_call(method, **arg):
    return [call("#settings", "ControlsLab", method, **arg)]


# The controls page's rows: caption, the operation a tap on the value calls, the value's id.
CONTROLS_ROWS = [("StickSize", "摇杆大小", "CycleStickSize", "stickSizeText", "100%"),
                 ("ButtonSize", "按钮大小", "CycleButtonSize", "buttonSizeText", "100%"),
                 ("Opacity", "透明度", "CycleOpacity", "opacityText", "100%"),
                 ("Hand", "惯用手", "ToggleLeftHanded", "handText", "右手"),
                 ("StickMode", "摇杆位置", "ToggleFloatingStick", "stickModeText", "固定"),
                 ("AutoFire", "自动射击", "ToggleAutoFire", "autoFireText", "关"),
                 ("Vibration", "振动", "ToggleVibration", "vibrationText", "开")]


def controls_row(index, row):
    name, caption, method, value_id, value = row
    y = 142 + index * 68
    return [label(name + "Caption", rect((0.5, 0), pos=(-130, y), size=(260, 60)), caption, 30, CREAM),
            flat_button(method, rect((0.5, 0), pos=(140, y), size=(200, 64)), value, lab_call(method), size=30,
                        caption_id=value_id)]


def controls_panel():
    """The controls lab over the settings; the vibration row shows only with a motor."""
    rows = [part for index, row in enumerate(CONTROLS_ROWS[:-1]) for part in controls_row(index, row)]
    vibration = node("VibrationRow", rect((0, 0), (1, 0), size=(0, 0), pivot=(0.5, 0)), id="vibrationRow",
                     children=controls_row(len(CONTROLS_ROWS) - 1, CONTROLS_ROWS[-1]))
    return dimmed("Controls", [board("Board", rect(size=(620, 620)), "操控", rows + [vibration,
        round_button("CloseButton", rect((1, 0), pos=(-16, 16), size=(72, 72), pivot=(1, 0)), "Sprites/Menu/Button_Close",
                     lab_call("Show", boolArg=False), shortcut="Escape")])], id="controlsPanel", active=False)


def controls_lab():
    fields = {"panel": "#controlsPanel", "vibrationRow": "#vibrationRow"}
    fields.update({row[3]: "#" + row[3] for row in CONTROLS_ROWS})
    return {"type": "ControlsLab", "fields": fields}


def settings_panel():
    return dimmed("Settings", [board("Board", rect(size=(560, 360)), "设置", [
        round_button("SoundButton", rect((0.5, 0), pos=(-90, 190), size=(120, 120)), "Sprites/UI/Button_SoundOn",
                     home_call("TurnSound"), id="soundButton"),
        round_button("MusicButton", rect((0.5, 0), pos=(90, 190), size=(120, 120)), "Sprites/UI/Button_MusicOn",
                     home_call("TurnMusic"), id="musicButton"),
        label("SoundCaption", rect((0.5, 0), pos=(-90, 276), size=(160, 40)), "音效", 28, CREAM),
        label("MusicCaption", rect((0.5, 0), pos=(90, 276), size=(160, 40)), "音乐", 28, CREAM),
        flat_button("ControlsButton", rect((0, 0), pos=(100, 50), size=(150, 60)), "操控", lab_call("Show", boolArg=True),
                    size=30),
        round_button("CloseButton", rect((1, 0), pos=(-16, 16), size=(72, 72), pivot=(1, 0)), "Sprites/Menu/Button_Close",
                     home_call("Setting", boolArg=False), shortcut="Escape")]), controls_panel()], id="settings", active=False,
                  components=(controls_lab(),))


def exit_panel():
    return dimmed("ExitUI", [board("Board", rect(size=(600, 340)), "退出", [
        label("Line", rect((0, 0), (1, 0), pos=(0, 130), size=(-40, 64), pivot=(0.5, 0)), "确定要退出游戏吗？", 36),
        flat_button("YesButton", rect((0.5, 1), pos=(-130, -40), size=(220, 80), pivot=(0.5, 1)), "退出",
                    home_call("QuitGame"), RED, 34),
        flat_button("NoButton", rect((0.5, 1), pos=(130, -40), size=(220, 80), pivot=(0.5, 1)), "取消",
                    home_call("OpenExitGame", boolArg=False), GREEN, 34, shortcut="Escape")])], id="exitUI", active=False)


def test_panel():
    ops = [("ResetButton", "重置数据", "ResetData"), ("CoinsButton", "金币 99999", "SetMaxCoin"),
           ("LevelsButton", "全部关卡", "UnlockAll")]
    return node("TestOption", rect((0, 1), pos=(24, -24), size=(560, 70), pivot=(0, 1)),
                image(color=[0.05, 0.06, 0.09, 0.6]), id="testOption", children=[
        flat_button(name, rect((0, 0.5), pos=(8 + 184 * i, 0), size=(176, 56), pivot=(0, 0.5)), caption,
                    home_call(method), GREY, 24) for i, (name, caption, method) in enumerate(ops)])


def tip_line():
    return node("Tip", rect(pos=(0, 250), size=(560, 70)), {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
                image(color=[0.05, 0.06, 0.09, 0.78]), id="tip", children=[
        label("Line", FILL, "", 36, [1, 0.84, 0.36, 1], id="tipText")])


def loading_panel():
    return node("Loading", FILL, image(color=[0.06, 0.07, 0.1, 1], hit=True), id="loading", active=False, children=[
        label("Title", rect(pos=(0, -90), size=(600, 80)), "加载中…", 48, GOLD),
        node("Bar", rect(pos=(0, 10), size=(680, 56)), image("Sprites/UI/Bar_Frame"),
             {"type": "Slider", "fields": {"fill": "#barFill"}}, id="slider", children=[
            node("Fill", rect((0, 0), (1, 1), size=(-20, -20)), image("Sprites/UI/Bar_Fill", fillAmount=0), id="barFill")]),
        label("Percent", rect(pos=(0, 84), size=(300, 60)), "0%", 40, CREAM, id="progressText")])


def cover():
    return node("BlackScreen", FILL, image(color=[0, 0, 0, 1]),
                {"type": "CanvasGroup", "fields": {"alpha": 0, "interactable": False, "blocksRaycasts": False}},
                {"type": "BlackScreenUI"})


def home():
    fields = {"StartUI": "#startUI", "MapUI": "#mapUI", "Loading": "#loading", "Shop": "#shop", "Settings": "#settings",
              "TestOption": "#testOption", "ChooseWeapon": "#gunChoice", "ExitUI": "#exitUI",
              "coinTxt": ["#coinsStart", "#coinsMap", "#coinsShop", "#coinsChoice"],
              "soundImage": "#soundButton", "musicImage": "#musicButton",
              "soundImageOn": "Sprites/UI/Button_SoundOn", "soundImageOff": "Sprites/UI/Button_SoundOff",
              "musicImageOn": "Sprites/UI/Button_MusicOn", "musicImageOff": "Sprites/UI/Button_MusicOff",
              "TipNode": "#tip", "TipTxeText": "#tipText", "slider": "#slider", "progressText": "#progressText"}
    shop_window = {"template": "UI/Shop", "id": "shop", "active": False, "children": [
        round_button("CloseButton", rect((1, 0), pos=(-96, 32), size=(80, 80), pivot=(1, 0)), "Sprites/Menu/Button_Close",
                     home_call("OpenShop", boolArg=False), shortcut="Escape"),
        coin_box("Coins", rect((0, 0), pos=(96, 36), size=(240, 64), pivot=(0, 0)), "coinsShop")]}
    choice_window = {"template": "UI/GunChoice", "id": "gunChoice", "active": False, "children": [
        round_button("BackButton", rect((1, 0), pos=(-96, 32), size=(80, 80), pivot=(1, 0)), "Sprites/Menu/Button_Close",
                     home_call("ShowChooseWeapon", boolArg=False), shortcut="Escape"),
        coin_box("Coins", rect((0, 0), pos=(96, 36), size=(240, 64), pivot=(0, 0)), "coinsChoice")]}
    return {"id": "home", "name": "HomeMenu", "layer": "UI",
            "components": [{"type": "Canvas", "fields": {"expand": True}}, FILL, {"type": "MainMenuHomeScene", "fields": fields},
                           {"type": "ShopRangeReturn",
                            "fields": {"shop": "#shop", "keptPanels": ["#mapUI", "#gunChoice"]}}],
            "children": [start_panel(), test_panel(), map_panel(), choice_window, shop_window, settings_panel(),
                         exit_panel(), tip_line(), loading_panel(), cover()]}


def sprite(name, sprite_path, pos, layer, order=0, anim=None):
    components = [{"type": "SpriteRenderer", "fields": {"sprite": sprite_path, "sortingLayerName": layer,
                                                       "sortingOrder": order}}]
    if anim:
        components.append({"type": "Animator", "fields": {"animationSet": anim}})
    return {"name": name, "position": list(pos), "components": components}


def menu_scene():
    sounds = {"musicsGame": "Music/Menu", "musicsGameVolume": 0.5, "beginSoundInMainMenu": "Sounds/Menu_Opening",
              "soundClick": "Sounds/Click", "chooseGun": "Sounds/Choose_Gun", "soundPurchased": "Sounds/Purchase",
              "soundUpgrade": "Sounds/Upgrade", "soundNotEnoughCoin": "Sounds/Not_Enough_Coins",
              "soundUnlockGun": "Sounds/Unlock_Gun"}
    return {"objects": [
        {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": [0.11, 0.13, 0.16, 1]}}]},
        sprite("Background Far", "Sprites/Backgrounds/Far", (0, -3.8, 0), "Background", 0),
        sprite("Background Mid", "Sprites/Backgrounds/Mid", (0, -5, 0), "Background", 1),
        sprite("Background Near", "Sprites/Backgrounds/Near", (0, -5, 0), "Background", 2),
        sprite("Soldier", "Sprites/Soldier/Idle_0", (-4.5, -4.2, 0), "Characters", 0, "Animations/SoldierIdle"),
        sprite("Helicopter", "Sprites/Helicopter/Fly_0", (4.2, -0.6, 0), "Characters", 0, "Animations/HelicopterFly"),
        {"template": "Guns/GunManager"},
        {"name": "SoundManager", "components": [{"type": "SoundManager", "fields": sounds}]},
        home()]}


def outputs():
    def dump(value):
        return json.dumps(value, ensure_ascii=False, indent=1) + "\n"
    return {os.path.join(ROOT, "content", "scenes", "Menu.json"): dump(menu_scene()),
            os.path.join(ROOT, "content", "resources", "UI", "Shop.json"): dump(shop()),
            os.path.join(ROOT, "content", "resources", "UI", "GunChoice.json"): dump(gun_choice())}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    args = parser.parse_args()
    stale = []
    for file, content in outputs().items():
        old = open(file, encoding="utf-8").read() if os.path.exists(file) else None
        if old == content:
            continue
        if args.check:
            stale.append(os.path.relpath(file, ROOT))
        else:
            with open(file, "w", encoding="utf-8") as out:
                out.write(content)
    if stale:
        print("out of date (run tools/content/make_menu.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
