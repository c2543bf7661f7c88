// The page side of the browser build: the store kept in IndexedDB, sound
// unlocked by the first touch, the first frame timed, and the program started
// with the options the page's address asks for:
//   (none)                       play, the store kept in the browser
//   ?scenario=NAME[&headless=1]  play scenarios/NAME (in the canvas, or
//                                headless) and hand its dumps to the page
// The page's results are in window.pinecamp.

var pinecampPage = (window.pinecamp = {
  firstDraw: null,  // performance.now() of the first draw call on the canvas
  status: null,     // the program's exit status once it is done
  dumps: null,      // a scenario's dump lines once it is done
  frames: [],       // while a scenario plays in the canvas: [ms since the frame before, game time]
  state: function () {
    return JSON.parse(UTF8ToString(Module._pinecamp_state()));
  },
  save: function () {
    return new Promise(function (resolve, reject) {
      FS.syncfs(false, function (error) { error ? reject(error) : resolve(); });
    });
  },
});

// The store's folder, mounted from IndexedDB before the program starts.
var pinecampDataDir = '/pinecamp';
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir(pinecampDataDir);
  FS.mount(IDBFS, {}, pinecampDataDir);
  addRunDependency('pinecamp-store');
  FS.syncfs(true, function (error) {
    if (error) console.warn('pinecamp: the stored game could not be read: ' + error);
    removeRunDependency('pinecamp-store');
  });
});

// What the store writes reaches IndexedDB within a second, and when the page is left.
var pinecampSaving = false;
function pinecampSaveNow() {
  if (pinecampSaving || pinecampPage.status !== null) return;
  pinecampSaving = true;
  FS.syncfs(false, function (error) {
    pinecampSaving = false;
    if (error) console.warn('pinecamp: the game could not be stored: ' + error);
  });
}
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') pinecampSaveNow();
});
window.addEventListener('pagehide', pinecampSaveNow);

// SDL asks for this when it opens the sound device: browsers start an
// AudioContext suspended until the player touches the page.
var pinecampAudioContexts = [];
function autoResumeAudioContext(context) {
  pinecampAudioContexts.push(context);
}
['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
  document.addEventListener(type, function () {
    pinecampAudioContexts.forEach(function (context) {
      if (context.state === 'suspended') context.resume();
    });
  }, true);
});

// The first draw call on the canvas's WebGL context.
(function () {
  var getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function () {
    var context = getContext.apply(this, arguments);
    if (context && context.drawElements && !context.pinecampTimed) {
      context.pinecampTimed = true;
      ['drawElements', 'drawArrays'].forEach(function (name) {
        var draw = context[name];
        context[name] = function () {
          if (pinecampPage.firstDraw === null) pinecampPage.firstDraw = performance.now();
          return draw.apply(this, arguments);
        };
      });
    }
    return context;
  };
})();

function pinecampWindowSize() {
  var canvas = Module.canvas;
  return Math.round(canvas.clientWidth) + 'x' + Math.round(canvas.clientHeight);
}

function pinecampTimeFrames() {
  var last = null;
  function frame(now) {
    if (last !== null) pinecampPage.frames.push([now - last, Module._pinecamp_time()]);
    last = now;
    if (pinecampPage.status === null) requestAnimationFrame(frame);
  }
  requestAnimationFrame(frame);
}

Module.onProgramEnd = function (status) {
  pinecampPage.status = status;
  var dumps = '/tmp/dumps.jsonl';
  if (FS.analyzePath(dumps).exists) {
    pinecampPage.dumps = FS.readFile(dumps, { encoding: 'utf8' }).split('\n').filter(Boolean);
  }
};

Module.onRuntimeInitialized = function () {
  var query = new URLSearchParams(location.search);
  var scenario = query.get('scenario');
  if (!scenario) {
    setInterval(pinecampSaveNow, 1000);
    callMain(['--data-dir', pinecampDataDir, '--window', pinecampWindowSize()]);
    return;
  }
  // Only a plain file name of the scenarios folder.
  if (!/^[A-Za-z0-9_.-]+\.txt$/.test(scenario)) {
    pinecampPage.status = 2;
    console.error('pinecamp: not a scenario name: ' + scenario);
    return;
  }
  fetch('scenarios/' + scenario)
    .then(function (response) {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response.text();
    })
    .then(function (text) {
      FS.writeFile('/tmp/scenario.txt', text);
      var args = ['--script', '/tmp/scenario.txt', '--out', '/tmp/dumps.jsonl'];
      if (query.get('headless') === '1') args.unshift('--headless');
      else {
        args.push('--window', pinecampWindowSize());
        pinecampTimeFrames();
      }
      callMain(args);
    })
    .catch(function (error) {
      pinecampPage.status = 2;
      console.error('pinecamp: scenario ' + scenario + ': ' + error);
    });
};
