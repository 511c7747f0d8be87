// The page's input for the game: pointers (mouse and every finger at once), keys and
// gamepads, in the canvas's own pixels.
const KEY_NAMES = {
  Escape: "Escape", Space: "Space", Enter: "Return", NumpadEnter: "Return", Backspace: "Backspace", Tab: "Tab",
  ControlLeft: "LeftControl", ControlRight: "RightControl", ShiftLeft: "LeftShift", ShiftRight: "RightShift",
  AltLeft: "LeftAlt", ArrowUp: "UpArrow", ArrowDown: "DownArrow", ArrowLeft: "LeftArrow", ArrowRight: "RightArrow",
};

export function keyName(code) {
  if (KEY_NAMES[code]) return KEY_NAMES[code];
  let m = /^Key([A-Z])$/.exec(code) || /^Digit([0-9])$/.exec(code) || /^(F[0-9]{1,2})$/.exec(code);
  return m ? m[1] : null;
}

// Standard gamepad buttons standing in for keys, as on the desktop: A shoots, X melees,
// Y next gun, the shoulders throw a grenade and fire a rocket, Start pauses, the D-pad is
// the arrows. A and B are also the menus' confirm and back.
const PAD_KEYS = {
  0: "J", 2: "K", 3: "Q", 4: "G", 5: "H", 9: "Escape", 12: "UpArrow", 13: "DownArrow", 14: "LeftArrow", 15: "RightArrow",
};
const PAD_BUTTONS = { 0: "Submit", 1: "Cancel" };
const DEAD_ZONE = 0.2;

function stick(value) {
  return Math.abs(value) < DEAD_ZONE ? 0 : Math.max(-1, Math.min(1, value));
}

export class Controls {
  constructor(canvas, game, onFirstGesture) {
    this.canvas = canvas;
    this.game = game;
    this.pads = new Map(); // gamepad index -> buttons held last poll
    this.stickWasMoved = false;
    const gesture = () => onFirstGesture();
    for (const type of ["pointerdown", "keydown"]) window.addEventListener(type, gesture, { capture: true });
    canvas.addEventListener("pointerdown", (e) => this.pointer(e, 0));
    canvas.addEventListener("pointermove", (e) => this.pointer(e, 1));
    for (const type of ["pointerup", "pointercancel"]) canvas.addEventListener(type, (e) => this.pointer(e, 2));
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    window.addEventListener("keydown", (e) => this.key(e, 1));
    window.addEventListener("keyup", (e) => this.key(e, 0));
  }

  // Client coordinates to canvas pixels, through the letterbox the canvas is scaled into.
  toCanvas(e) {
    const box = this.canvas.getBoundingClientRect();
    const scale = Math.min(box.width / this.canvas.width, box.height / this.canvas.height);
    const left = box.left + (box.width - this.canvas.width * scale) / 2;
    const top = box.top + (box.height - this.canvas.height * scale) / 2;
    return [(e.clientX - left) / scale, (e.clientY - top) / scale];
  }

  pointer(e, phase) {
    e.preventDefault();
    const id = e.pointerType === "mouse" ? 0 : (e.pointerId % 1000) + 1;
    if (phase === 0 && e.pointerType !== "mouse") this.canvas.setPointerCapture(e.pointerId);
    const [x, y] = this.toCanvas(e);
    this.game._evac_pointer(phase, id, x, y);
  }

  key(e, down) {
    const name = keyName(e.code);
    if (!name) return;
    if (name !== "F11" && name !== "F12") e.preventDefault();
    if (e.repeat) return;
    this.game.ccall("evac_key", null, ["string", "number"], [name, down]);
  }

  pollPads() {
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    let horizontal = 0;
    let vertical = 0;
    for (const pad of pads) {
      if (!pad || pad.mapping !== "standard") continue;
      horizontal = horizontal || stick(pad.axes[0]);
      vertical = vertical || -stick(pad.axes[1]); // the stick's y grows downwards
      const before = this.pads.get(pad.index) || [];
      const now = pad.buttons.map((b) => b.pressed);
      const changed = (index) => !!now[index] !== !!before[index];
      for (const [index, name] of Object.entries(PAD_KEYS)) {
        if (changed(index)) this.game.ccall("evac_key", null, ["string", "number"], [name, now[index] ? 1 : 0]);
      }
      for (const [index, name] of Object.entries(PAD_BUTTONS)) {
        if (changed(index)) this.game.ccall("evac_pad_button", null, ["string", "number"], [name, now[index] ? 1 : 0]);
      }
      this.pads.set(pad.index, now);
    }
    // The stick only speaks while it is moved, so the keyboard's arrows keep the axes otherwise.
    if (horizontal || vertical || this.stickWasMoved) this.game._evac_stick(horizontal, vertical);
    this.stickWasMoved = horizontal !== 0 || vertical !== 0;
  }
}
