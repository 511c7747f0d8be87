// Decodes sprite sheets to straight RGBA8 pixels off the page's thread. Several of these run
// at once, while the module itself still downloads and compiles.
self.onmessage = async ({ data: { names } }) => {
  for (const name of names) {
    try {
      const response = await fetch(`art/${name}.png`);
      if (!response.ok) throw new Error(`HTTP ${response.status}`);
      const bitmap = await createImageBitmap(await response.blob(), {
        premultiplyAlpha: "none",
        colorSpaceConversion: "none",
      });
      const surface = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = surface.getContext("2d", { willReadFrequently: true });
      context.drawImage(bitmap, 0, 0);
      const image = context.getImageData(0, 0, bitmap.width, bitmap.height);
      self.postMessage({ name, width: image.width, height: image.height, data: image.data }, [image.data.buffer]);
    } catch (e) {
      self.postMessage({ name, error: e.message });
    }
  }
  self.postMessage({ done: true });
};
