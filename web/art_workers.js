// The page's art workers: a few Web Workers running the art worker module
// (web/worker, pinecamp_art.js), started with the page, that rasterise the
// game's drawings beside the program's one thread. The program
// (web/src/art_rasteriser.cpp) hands a drawing to an idle worker and takes
// its pixels back when the worker answers. A worker that fails to start, or
// is not up within kStartMs, is given up; with none the program draws its art
// itself.
mergeInto(LibraryManager.library, {
  $pinecampArt__postset: 'pinecampArt.start();',
  $pinecampArt: {
    kMost: 4,
    kStartMs: 10000,
    // Per worker: {worker, state: 'starting' | 'idle' | 'busy' | 'lost', job}.
    workers: [],
    // Whether the program has asked for a worker (and can be told of one).
    asked: false,
    // The drawings the workers have handed back.
    drawn: 0,
    warned: false,
    start: function () {
      if (typeof Worker === 'undefined') return;
      // As many as the machine has cores to spare beside the page, as the desktop's threads.
      var cores = navigator.hardwareConcurrency || 2;
      var count = Math.max(1, Math.min(pinecampArt.kMost, cores - 1));
      for (var i = 0; i < count; ++i) pinecampArt.add();
    },
    add: function () {
      var slot = { worker: null, state: 'starting', job: 0 };
      var index = pinecampArt.workers.push(slot) - 1;
      try {
        slot.worker = new Worker('pinecamp_art.js');
      } catch (error) {
        slot.state = 'lost';
        return;
      }
      slot.worker.onmessage = function (message) { pinecampArt.heard(index, message.data); };
      slot.worker.onerror = function (event) {
        event.preventDefault();
        pinecampArt.lose(index, event.message || 'it stopped');
      };
      setTimeout(function () {
        if (slot.state === 'starting') pinecampArt.lose(index, 'it did not start');
      }, pinecampArt.kStartMs);
    },
    lose: function (index, why) {
      var slot = pinecampArt.workers[index];
      if (slot.state === 'lost') return;
      var job = slot.state === 'busy' ? slot.job : 0;
      slot.state = 'lost';
      if (slot.worker) slot.worker.terminate();
      // One word for them all: they fail alike (the worker's file missing, say).
      if (!pinecampArt.warned) {
        pinecampArt.warned = true;
        console.warn('pinecamp: an art worker is given up (' + why + '); the art is drawn ' +
                     'on the page\'s thread when none is left');
      }
      if (pinecampArt.asked) _pinecamp_art_lost(job);
    },
    heard: function (index, answer) {
      var slot = pinecampArt.workers[index];
      if (slot.state === 'lost') return;
      if (answer.ready) {
        slot.state = 'idle';
      } else {
        slot.state = 'idle';
        slot.job = 0;
        var error = 0, stack = stackSave();
        if (answer.error !== undefined) {
          error = allocateUTF8OnStack(answer.error);
        } else {
          var pixels = _pinecamp_art_pixels(answer.ticket, answer.width, answer.height,
                                            answer.pitch, answer.format);
          if (pixels) HEAPU8.set(new Uint8Array(answer.pixels), pixels);
        }
        _pinecamp_art_done(answer.ticket, answer.opaque ? 1 : 0, error);
        ++pinecampArt.drawn;
        stackRestore(stack);
      }
      if (pinecampArt.asked) _pinecamp_art_dispatch();
    },
  },

  // The index of a worker ready for a drawing; -1 when none is now; -2 when
  // none will be (every worker given up, or none started).
  pinecamp_art_idle_worker__deps: ['$pinecampArt'],
  pinecamp_art_idle_worker: function () {
    pinecampArt.asked = true;
    var coming = false;
    for (var i = 0; i < pinecampArt.workers.length; ++i) {
      var state = pinecampArt.workers[i].state;
      if (state === 'idle') return i;
      if (state !== 'lost') coming = true;
    }
    return coming ? -1 : -2;
  },

  // Hands the SVG text at `svg` (`size` bytes) to worker `index`, to be
  // drawn over `width` x `height` pixels for the program's `ticket`.
  pinecamp_art_post__deps: ['$pinecampArt'],
  pinecamp_art_post: function (index, ticket, svg, size, width, height) {
    var slot = pinecampArt.workers[index];
    var text = HEAPU8.slice(svg, svg + size);
    slot.state = 'busy';
    slot.job = ticket;
    slot.worker.postMessage({ ticket: ticket, svg: text.buffer, width: width, height: height },
                            [text.buffer]);
  },
});
