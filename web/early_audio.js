// The sound device's AudioContext, made while the page loads: the first one
// a page makes takes a long time (130 ms in headless chromium), which would
// otherwise hold a frame of the splash when SDL opens the sound device. SDL
// takes the one it finds in Module.SDL2; it is started by the first touch
// like any other (pre.js).
(function () {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  var context;
  try {
    context = new Context();
  } catch (error) {
    return;  // SDL tries again, and says so if it cannot
  }
  Module.SDL2 = Module.SDL2 || {};
  Module.SDL2.audioContext = context;
  autoResumeAudioContext(context);
})();
