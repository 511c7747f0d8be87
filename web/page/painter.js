// Paints the game's draw list on a WebGL 2 canvas. Records come from WebPainter
// (src/app/web/browser/web_painter.h), which owns the layout:
//   quad: 0, texture, sx, sy, sw, sh, cx, cy, w, h, rotation, flags, r, g, b, a, ox, oy
//   text: 1, x, y, w, h, size, r, g, b, a, align, text index
import { TextCache } from "./text.js";

const QUAD = 18;
const TEXT = 12;
// Per vertex: position 2, local 2 (0..1 over the quad, flips applied), source 4,
// offset 2, wrap 1, colour 4.
const FLOATS = 15;
const MAX_QUADS = 4096;

const VERTEX = `#version 300 es
in vec2 aPos; in vec2 aLocal; in vec4 aSource; in vec2 aOffset; in float aWrap; in vec4 aColor;
uniform vec2 uScreen;
out vec2 vLocal; out vec4 vSource; out vec2 vOffset; out float vWrap; out vec4 vColor;
void main() {
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
  vLocal = aLocal; vSource = aSource; vOffset = aOffset; vWrap = aWrap; vColor = aColor;
}`;

// A scrolled quad wraps inside its source rectangle; an unscrolled one samples it plainly,
// so atlas neighbours never bleed in at the edges.
const FRAGMENT = `#version 300 es
precision mediump float;
in vec2 vLocal; in vec4 vSource; in vec2 vOffset; in float vWrap; in vec4 vColor;
uniform sampler2D uTexture; uniform vec2 uTextureSize;
out vec4 outColor;
void main() {
  vec2 t = vWrap > 0.5 ? fract(vLocal + vOffset) : vLocal;
  outColor = texture(uTexture, (vSource.xy + t * vSource.zw) / uTextureSize) * vColor;
}`;

function compile(gl, type, source) {
  const shader = gl.createShader(type);
  gl.shaderSource(shader, source);
  gl.compileShader(shader);
  if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
  return shader;
}

export class Painter {
  constructor(canvas) {
    const gl = canvas.getContext("webgl2", { alpha: false, antialias: false, preserveDrawingBuffer: true });
    if (!gl) throw new Error("this browser has no WebGL 2");
    this.gl = gl;
    this.canvas = canvas;
    this.textures = new Map(); // game texture id -> { texture, width, height }
    this.text = new TextCache(gl, (w, h) => this.makeTexture(w, h));
    this.vertices = new Float32Array(MAX_QUADS * 6 * FLOATS);
    this.count = 0;
    this.bound = null;
    this.program = this.link();
    this.buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, this.buffer);
    gl.bufferData(gl.ARRAY_BUFFER, this.vertices.byteLength, gl.DYNAMIC_DRAW);
    this.attributes();
    gl.enable(gl.BLEND);
    gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA, gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    this.white = this.makeTexture(1, 1);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array([255, 255, 255, 255]));
  }

  link() {
    const gl = this.gl;
    const program = gl.createProgram();
    gl.attachShader(program, compile(gl, gl.VERTEX_SHADER, VERTEX));
    gl.attachShader(program, compile(gl, gl.FRAGMENT_SHADER, FRAGMENT));
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
    gl.useProgram(program);
    this.uScreen = gl.getUniformLocation(program, "uScreen");
    this.uTextureSize = gl.getUniformLocation(program, "uTextureSize");
    return program;
  }

  attributes() {
    const gl = this.gl;
    let offset = 0;
    for (const [name, size] of [["aPos", 2], ["aLocal", 2], ["aSource", 4], ["aOffset", 2], ["aWrap", 1], ["aColor", 4]]) {
      const at = gl.getAttribLocation(this.program, name);
      gl.enableVertexAttribArray(at);
      gl.vertexAttribPointer(at, size, gl.FLOAT, false, FLOATS * 4, offset * 4);
      offset += size;
    }
  }

  makeTexture(width, height) {
    this.flush(); // the pending batch is drawn with the texture it was built for
    const gl = this.gl;
    const texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    this.bound = null;
    return { texture, width, height };
  }

  // A game texture, new or changed: straight RGBA8 rows, top first.
  upload(id, width, height, pixels) {
    const gl = this.gl;
    const old = this.textures.get(id);
    if (old) gl.deleteTexture(old.texture);
    const entry = this.makeTexture(width, height);
    gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    this.textures.set(id, entry);
  }

  paint(width, height, clear, records, texts) {
    const gl = this.gl;
    if (this.canvas.width !== width || this.canvas.height !== height) {
      this.canvas.width = width;
      this.canvas.height = height;
    }
    gl.viewport(0, 0, width, height);
    gl.uniform2f(this.uScreen, width, height);
    gl.clearColor(clear[0], clear[1], clear[2], 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    const strings = texts.length ? texts.split("\x1e") : [];
    for (let i = 0; i < records.length; ) {
      if (records[i] === 0) {
        this.quad(records, i);
        i += QUAD;
      } else {
        this.textRun(records, i, strings);
        i += TEXT;
      }
    }
    this.flush();
    this.text.endFrame();
  }

  quad(r, i) {
    const entry = r[i + 1] < 0 ? null : this.textures.get(r[i + 1]);
    const source = entry ? [r[i + 2], r[i + 3], r[i + 4], r[i + 5]] : [0, 0, 1, 1];
    const flags = r[i + 11];
    this.push(entry || this.white, source, r[i + 6], r[i + 7], r[i + 8], r[i + 9], r[i + 10], flags & 1, flags & 2,
      [r[i + 12], r[i + 13], r[i + 14], r[i + 15]], r[i + 16], r[i + 17]);
  }

  // Text lays out like the native painter: the run sits in its box by the alignment's
  // column and row; a box of no width places the run around its x.
  textRun(r, i, strings) {
    const align = r[i + 10];
    const column = align % 3;
    const row = Math.floor(align / 3);
    const [x0, y0, boxWidth, boxHeight] = [r[i + 1], r[i + 2], r[i + 3], r[i + 4]];
    const run = this.text.get(strings[r[i + 11]] || "", Math.round(r[i + 5]), Math.round(boxWidth), column);
    if (!run) return;
    let x = x0 + ((boxWidth - run.width) * column) / 2;
    const y = y0 + ((boxHeight - run.height) * row) / 2;
    if (boxWidth <= 0) x = x0 - (run.width * column) / 2;
    this.push(run, [0, 0, run.width, run.height], x + run.width / 2, y + run.height / 2, run.width, run.height, 0,
      false, false, [r[i + 6], r[i + 7], r[i + 8], r[i + 9]], 0, 0);
  }

  push(entry, source, cx, cy, w, h, degrees, flipX, flipY, color, offsetX, offsetY) {
    if (this.bound !== entry || this.count === MAX_QUADS) {
      this.flush();
      this.bind(entry);
    }
    // Counter-clockwise on screen, where y grows downwards.
    const angle = (degrees * Math.PI) / 180;
    const cos = Math.cos(angle);
    const sin = Math.sin(angle);
    const wrap = offsetX !== 0 || offsetY !== 0 ? 1 : 0;
    const corners = [[0, 0], [1, 0], [0, 1], [1, 0], [1, 1], [0, 1]];
    let at = this.count * 6 * FLOATS;
    const v = this.vertices;
    for (const [u, t] of corners) {
      const dx = (u - 0.5) * w;
      const dy = (t - 0.5) * h;
      v[at++] = cx + dx * cos + dy * sin;
      v[at++] = cy - dx * sin + dy * cos;
      v[at++] = flipX ? 1 - u : u;
      v[at++] = flipY ? 1 - t : t;
      v[at++] = source[0];
      v[at++] = source[1];
      v[at++] = source[2];
      v[at++] = source[3];
      // Texture rows run downwards while the offset scrolls upwards, as the world's y does.
      v[at++] = offsetX;
      v[at++] = -offsetY;
      v[at++] = wrap;
      v[at++] = color[0];
      v[at++] = color[1];
      v[at++] = color[2];
      v[at++] = color[3];
    }
    this.count++;
  }

  bind(entry) {
    const gl = this.gl;
    gl.bindTexture(gl.TEXTURE_2D, entry.texture);
    gl.uniform2f(this.uTextureSize, entry.width, entry.height);
    this.bound = entry;
  }

  flush() {
    if (this.count === 0) return;
    const gl = this.gl;
    gl.bindBuffer(gl.ARRAY_BUFFER, this.buffer);
    gl.bufferSubData(gl.ARRAY_BUFFER, 0, this.vertices, 0, this.count * 6 * FLOATS);
    gl.drawArrays(gl.TRIANGLES, 0, this.count * 6);
    this.count = 0;
  }
}
