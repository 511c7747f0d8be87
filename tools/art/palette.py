"""The game's palette: every colour the art uses, named once (docs/art.md shows the table).

Each material has three tones: base, shade (the side away from the top-left light) and
highlight. Keep additions inside these families so the sheets stay one set.
"""

INK = "#1d1a22"          # every outline
OUTLINE_W = 3.0          # outer outline of characters, props and effects (px at 100 px/unit)
INNER_W = 1.75           # inner detail lines
UI_OUTLINE_W = 4.0       # UI pieces are seen larger and sharper

# Soldier
OLIVE = ("#6e7f3c", "#505e2a", "#8fa152")        # shirt, sleeves, trousers
OLIVE_DARK = ("#56652f", "#3f4a22", "#75874a")   # helmet, backpack, knee pads
KHAKI = ("#b59d63", "#8d7647", "#d3bd84")        # vest, straps
SKIN = ("#e6b189", "#c58b63", "#f6cfa8")
GEAR = ("#3c3631", "#27221e", "#5a5048")          # boots, belts, enemy gloves
GLOVE = ("#7d654a", "#5c4936", "#9c8062")          # the soldier's leather gloves
GOGGLE = ("#f0a53a", "#c77a1e", "#ffe08a")        # helmet goggles

# Guns
STEEL = ("#4b515a", "#32363d", "#6f7782")
STEEL_LIGHT = ("#8a939e", "#66707b", "#b7c0ca")
WOOD = ("#8d5b35", "#6b4226", "#b07a4c")
POLYMER = ("#3a3d42", "#27292d", "#55595f")
OLIVE_GUN = ("#5d6b3a", "#445027", "#7b8b50")
ENERGY = ("#43d6e8", "#1f97b5", "#b9f6ff")

# Enemies: cool hues that stand out from the warm backgrounds, red as their shared accent
SLATE = ("#4a5a80", "#36425f", "#6577a3")        # Grunt fatigues
CHARCOAL = ("#3b3e4c", "#2a2c37", "#555a6c")     # masks, vests
PLUM = ("#5e4a78", "#44355a", "#7c669a")         # Brute armour
TEAL = ("#2f7488", "#215566", "#4694a8")         # Runner hoodie
HOSTILE_RED = ("#d23c3c", "#a02a2e", "#f07a6a")  # bandanas, lenses, stripes
ENEMY_SKIN = ("#c99474", "#a27056", "#e2b394")
BLOAT = ("#9fb45e", "#7b8f43", "#c2d385")        # Bloater skin: swollen, sickly green
TOXIC = ("#a6d82e", "#73a21c", "#dcf57c")        # toxic goo, pustules, the poisoned tint
TOXIC_DARK = ("#56702a", "#3e521d", "#748f3e")   # Bloater's poisoned tint, old toxic puddles
HAZMAT = ("#e2c23a", "#b7962a", "#f3df7e")       # hazmat suit rubber
VISOR = ("#2d4a46", "#1e3431", "#5f8c84")        # hazmat visor glass
FROST = ("#d6e6ee", "#a9c3d2", "#f5fbff")        # Gunner's frost parka
FUR = ("#efe9dc", "#cdc4b1", "#ffffff")          # hood and boot fur
ARMOUR = ("#59606f", "#3f4451", "#7e879a")       # Warlord plate
CRIMSON = ("#8c2a3a", "#661d2a", "#b4485a")      # Warlord tabard and grips
HORN = ("#e4d8bc", "#b9aa8a", "#faf3e0")         # Warlord helmet horns

# Props and pickups
BARREL_WOOD = ("#a8703f", "#7f522c", "#c99260")
HOOP = ("#5b5d63", "#3f4146", "#82858c")
BARREL_RED = ("#d43f32", "#a02c25", "#f07058")
HAZARD = ("#f2c230", "#c99a1c", "#ffe37a")
GOLD = ("#f5c542", "#d09a22", "#fff0a0")
MED_RED = ("#e04848", "#b03336", "#ff8a80")
WHITE = ("#f6f1e6", "#d6cfbf", "#ffffff")
AMMO_GREEN = ("#62703a", "#48532a", "#84955a")
BRASS = ("#d9a640", "#a97b26", "#f5d683")

# Helicopter
HELI = ("#6a7848", "#4d5934", "#8c9a64")
GLASS = ("#8fd3e8", "#5aa9c4", "#d8f4ff")

# The escorted girl and the defended fence
HAIR = ("#7a4a2c", "#5a341e", "#9c6a44")         # her ponytail
JACKET = ("#e2733c", "#b8552a", "#f49a66")       # her jacket: warm, the player's side
DENIM = ("#4f6d96", "#3a5275", "#7090b8")        # her jeans
PLANK = ("#b38a5a", "#8a683f", "#cfa878")        # weathered fence boards
SCRAP = ("#7f7a72", "#5f5a54", "#a09a90")        # scrap sheet metal, wire

# Backgrounds (warm desert and industrial)
SKY_TOP = "#f3d9a8"
SKY_MID = "#f0b97a"
SKY_LOW = "#e99a62"
CLOUD = ("#fbe9cc", "#edc99c", "#fff7e8")
FAR_HILL = ("#d49a6a", "#c0855a", "#e2b083")
FAR_HILL_2 = ("#c28058", "#ab6d4b", "#d49670")
RUIN = ("#8f6a58", "#735446", "#a9826c")
RUIN_DARK = ("#6f5146", "#573e36", "#86685a")
WINDOW = "#4a3630"
SAND = ("#d8b076", "#b98f5a", "#ecca94")
DIRT = ("#a9794e", "#8a603d", "#c4936a")
CONCRETE = ("#a79c8c", "#857a6c", "#c4baa9")
RUST = ("#a5532f", "#7d3c22", "#c8744a")
SANDBAG = ("#c7ad7a", "#9f8758", "#e0c998")

# Effects
FLASH = ("#ffd54a", "#ff9a2a", "#fffbe0")
FIRE = ("#ff8a2a", "#e2531c", "#ffd46a")
SMOKE = ("#6d6670", "#4f4953", "#8e8790")
SMOKE_LIGHT = ("#a49ca3", "#857d86", "#c4bdc2")
BLOOD = ("#b3232d", "#7e1820", "#e0525a")
SPARK = ("#fff2a8", "#ffc23a", "#ffffff")
ICE = ("#bfe6f4", "#84c2da", "#f0fbff")          # frozen enemies, ice shards
DUST = ("#c9ab82", "#a88c66", "#e2cca8")         # the puff of a body being removed

# UI
UI_PANEL = ("#343a48", "#262b36", "#4a5264")
UI_FRAME = ("#c9a55c", "#9a7b3c", "#ead08e")
UI_ICON = ("#fff6e4", "#e3d6bc", "#ffffff")
BTN_FIRE = ("#e8552f", "#b93d22", "#ff8a62")
BTN_MELEE = ("#e8932f", "#b86f1e", "#ffbd6a")
BTN_GRENADE = ("#6f9a3a", "#52752a", "#95c05c")
BTN_ROCKET = ("#c8423a", "#992f2a", "#ec7468")
BTN_GUN = ("#3a86c8", "#2a6598", "#6cb0ea")
BTN_SYSTEM = ("#5a6478", "#434b5c", "#7c879c")
BAR_FILL = ("#6cc24a", "#4a9a32", "#a8e884")
BAR_TRACK = "#1f232c"
STAR_EMPTY = ("#4a5060", "#363b47", "#626a7c")

# Backgrounds of world 2, the industrial zone: a smog sky over sheds, stacks and pipes
SMOG_TOP = "#d2cbb0"
SMOG_MID = "#bdb393"
SMOG_LOW = "#a89a7c"
SMOG = ("#c6bea2", "#b0a78a", "#dcd6bf")          # smog banks and plumes
PLANT_FAR = ("#a39b88", "#938b79", "#b3ac9a")     # the far plant, hazed
PLANT = ("#6f7478", "#575b60", "#8d9397")         # sheet-steel sheds and tanks
BRICK = ("#8e4f3a", "#6f3b2b", "#ab6a52")         # chimney stacks
PIPE = ("#5f7f6e", "#476153", "#80a08f")          # pipework
ASPHALT = ("#5d5a57", "#46433f", "#77736e")       # the yard behind the street

# Backgrounds of world 3, the harbour at dusk
DUSK_TOP = "#4b4472"
DUSK_MID = "#b86a7c"
DUSK_LOW = "#f3a162"
DUSK_CLOUD = ("#d9899a", "#b86f84", "#f6b8b0")
SEA = ("#3f5f86", "#2f4a6c", "#6a8cb3")
COAST = ("#6a5a7e", "#5b4d6e", "#7c6c90")         # the far shore, hazed violet
HULL = ("#3d4658", "#2c3342", "#566178")          # ships' hulls
CRANE_RED = ("#c24e3c", "#94392c", "#e27a62")     # gantry cranes
BOX_RED = ("#b54a3c", "#8c372d", "#d26d5c")       # containers
BOX_BLUE = ("#3d6b9a", "#2d5276", "#5e8cbb")
BOX_GREEN = ("#4e8558", "#3a6642", "#6fa678")
BOX_ORANGE = ("#d88a34", "#ac6a24", "#f0ab5c")
QUAY = ("#8d8a88", "#6e6b6a", "#aaa7a4")          # quay concrete

# Props of worlds 2 and 3
GAS = ("#3f86b8", "#2d6690", "#6aaad6")           # gas cylinders: a cool blue apart from the red barrel
STEAM = ("#eef2f2", "#c5d0d2", "#ffffff")         # vent steam
GRATE = ("#55595e", "#3c3f43", "#7a7f85")         # floor grates
OIL = ("#22202a", "#15141a", "#3a3744")           # oil slicks, with a sheen of the energy and gold tones
CRATE = ("#b98c52", "#8f6a3a", "#d8ae72")         # cargo crate planks

# The bosses of worlds 2 and 3
FOUNDRY = ("#c9902e", "#9c6c1f", "#e6b45a")      # the Juggernaut's plate: hazard-painted, scorched steel
NAVY = ("#2f3f63", "#222e4a", "#475a86")         # the Overlord's greatcoat
BRASS_DARK = ("#a67c2e", "#7c5a1f", "#c99c4c")   # the Overlord's buttons, cap badge, harpoon fittings
