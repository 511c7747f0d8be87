// Plays the game's mixed blocks through Web Audio. Browsers let sound start only from a
// touch, click or key, so the context opens on the first of those; blocks before it are
// dropped. Each block is queued right after the one before; when the queue runs dry or
// grows long (a stall, a hidden page) it starts again just ahead of now.
const LEAD = 0.04;
const MOST_QUEUED = 0.2;

export class Sound {
  constructor() {
    this.context = null;
    this.next = 0;
  }

  unlock() {
    if (!this.context) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      this.context = new Context({ latencyHint: "interactive" });
    }
    if (this.context.state === "suspended") this.context.resume().catch(() => {});
  }

  pause(paused) {
    if (!this.context) return;
    (paused ? this.context.suspend() : this.context.resume()).catch(() => {});
  }

  play(samples, rate) {
    const c = this.context;
    if (!c || c.state !== "running") return;
    const frames = samples.length / 2;
    const buffer = c.createBuffer(2, frames, rate);
    const left = buffer.getChannelData(0);
    const right = buffer.getChannelData(1);
    for (let i = 0; i < frames; i++) {
      left[i] = samples[2 * i];
      right[i] = samples[2 * i + 1];
    }
    const now = c.currentTime;
    if (this.next < now || this.next > now + MOST_QUEUED) this.next = now + LEAD;
    const source = c.createBufferSource();
    source.buffer = buffer;
    source.connect(c.destination);
    source.start(this.next);
    this.next += frames / rate;
  }
}
