// The art worker's messages. It says {ready: true} once its module is up;
// then the page sends {ticket, svg (an ArrayBuffer of the SVG file), width,
// height}, one at a time, and the worker answers {ticket, width, height,
// pitch, format, opaque, pixels (an ArrayBuffer, handed over)} or {ticket,
// error}.
Module.onRuntimeInitialized = function () {
  postMessage({ ready: true });
};

self.onmessage = function (message) {
  var job = message.data;
  var svg = new Uint8Array(job.svg);
  var text = _malloc(Math.max(1, svg.length));
  HEAPU8.set(svg, text);
  var drawn = _pinecamp_art_draw(text, svg.length, job.width, job.height) >> 2;
  _free(text);
  var pixels = HEAPU32[drawn];
  if (!pixels) {
    postMessage({ ticket: job.ticket, error: UTF8ToString(HEAPU32[drawn + 6]) });
    return;
  }
  var height = HEAP32[drawn + 2], pitch = HEAP32[drawn + 3];
  var copy = HEAPU8.slice(pixels, pixels + pitch * height);
  postMessage({
    ticket: job.ticket, width: HEAP32[drawn + 1], height: height, pitch: pitch,
    format: HEAPU32[drawn + 4], opaque: HEAP32[drawn + 5] !== 0, pixels: copy.buffer,
  }, [copy.buffer]);
};
