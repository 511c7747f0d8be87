// Text runs drawn once with the canvas's 2D text and kept as textures while frames use them.
// Lines wrap at the box's width between words, or between any two characters of a text
// without spaces (Chinese); explicit newlines always break.
export const FONT_FAMILY = "EvacText";
const LINE_SPACING = 1.25;

export class TextCache {
  constructor(gl, makeTexture) {
    this.gl = gl;
    this.makeTexture = makeTexture;
    this.runs = new Map();
    this.used = new Set();
    this.canvas = document.createElement("canvas");
    this.context = this.canvas.getContext("2d", { willReadFrequently: false });
  }

  get(text, size, wrapWidth, column) {
    if (!text || size <= 0) return null;
    const key = `${size}|${wrapWidth}|${column}|${text}`;
    let run = this.runs.get(key);
    if (!run) {
      run = this.draw(text, size, wrapWidth, column);
      this.runs.set(key, run);
    }
    this.used.add(key);
    return run;
  }

  lines(text, wrapWidth) {
    const c = this.context;
    const out = [];
    for (const paragraph of text.split("\n")) {
      if (wrapWidth <= 0) {
        out.push(paragraph);
        continue;
      }
      const pieces = paragraph.includes(" ") ? paragraph.split(/(?<= )/) : Array.from(paragraph);
      let line = "";
      for (const piece of pieces) {
        if (line && c.measureText(line + piece).width > wrapWidth) {
          out.push(line.trimEnd());
          line = piece.trimStart();
        } else {
          line += piece;
        }
      }
      out.push(line);
    }
    return out;
  }

  draw(text, size, wrapWidth, column) {
    const c = this.context;
    const font = `${size}px ${FONT_FAMILY}, sans-serif`;
    c.font = font;
    const lines = this.lines(text, wrapWidth);
    const lineHeight = Math.ceil(size * LINE_SPACING);
    const width = Math.max(1, Math.ceil(Math.max(...lines.map((l) => c.measureText(l).width))));
    const height = Math.max(1, lineHeight * lines.length);
    this.canvas.width = width;
    this.canvas.height = height;
    c.font = font; // resizing a canvas resets its state
    c.fillStyle = "#fff";
    c.textBaseline = "middle";
    c.textAlign = ["left", "center", "right"][column];
    const x = [0, width / 2, width][column];
    lines.forEach((line, i) => c.fillText(line, x, lineHeight * (i + 0.5)));
    const gl = this.gl;
    const run = this.makeTexture(width, height);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, this.canvas);
    return run;
  }

  // Runs no frame used since the last call are let go.
  endFrame() {
    for (const [key, run] of this.runs) {
      if (!this.used.has(key)) {
        this.gl.deleteTexture(run.texture);
        this.runs.delete(key);
      }
    }
    this.used.clear();
  }
}
