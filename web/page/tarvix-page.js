// The page's side of the game: the file system the game saves into (IndexedDB through IDBFS),
// its write back after each commit and when the page is hidden, sound after the first tap, the
// navigation library started before the game, and the canvas filling the screen.
'use strict';
(function () {
  const DATA_DIR = '/data';
  const status = document.getElementById('status');
  const query = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');

  // The navigation library is a module of its own: fetched and started beside the game's, and
  // ready before the game's main runs (a run dependency below). Its calls are in web/nav.
  const navigation = import('./recast-navigation.wasm.js').then((library) => library.default());

  // One write back at a time; a request during one runs once it is done, so the last commit is
  // always written.
  const storage = { busy: false, again: false, flushes: 0, failures: 0 };
  function flushStorage() {
    if (storage.busy) {
      storage.again = true;
      return;
    }
    storage.busy = true;
    FS.syncfs(false, function (error) {
      storage.busy = false;
      if (error) {
        storage.failures++;
        console.error('Storage: the save was not written to the browser storage: ' + error);
      } else {
        storage.flushes++;
      }
      if (storage.again) {
        storage.again = false;
        flushStorage();
      }
    });
  }

  // Browsers start sound only from a tap: resume the audio context on the first one.
  function resumeSound() {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
  }
  for (const type of ['touchend', 'pointerup', 'keydown'])
    document.addEventListener(type, resumeSound, { capture: true });

  // The page scrolls and zooms with nothing: every touch belongs to the game.
  for (const type of ['touchstart', 'touchmove', 'gesturestart'])
    document.addEventListener(type, function (e) { if (e.cancelable) e.preventDefault(); }, { passive: false });

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && window.FS) flushStorage();
  });
  window.addEventListener('pagehide', function () { if (window.FS) flushStorage(); });

  window.Module = {
    canvas: canvas,
    // ?scene=NAME starts at that scene of the build list, as `tarvix play --scene` does.
    arguments: ['play', '--assets', '/assets', '--save-dir', DATA_DIR]
      .concat(query.has('scene') ? ['--scene', query.get('scene')] : []),
    tarvixFlushStorage: flushStorage,
    tarvixStorage: storage,
    preRun: [function () {
      // The game opens a window only where it sees a display.
      ENV.SDL_VIDEODRIVER = 'emscripten';
      ENV.HOME = '/home/web_user';
      // ?frameStep=SECONDS: every frame advances the game by that much (tests count frames).
      if (query.has('frameStep')) ENV.TARVIX_FRAME_STEP = query.get('frameStep');
      FS.mkdir(DATA_DIR);
      FS.mount(IDBFS, {}, DATA_DIR);
      // The stored files come back before the game reads or writes any: a write back before this
      // load would delete what IndexedDB holds.
      addRunDependency('tarvix-navigation');
      navigation.then(function (recast) {
        Module.tarvixRecast = recast;
        removeRunDependency('tarvix-navigation');
      }, function (error) {
        Module.setStatus('The game could not load its navigation: ' + error);
      });
      addRunDependency('tarvix-storage');
      FS.syncfs(true, function (error) {
        if (error) console.error('Storage: the browser storage could not be read: ' + error);
        removeRunDependency('tarvix-storage');
      });
    }],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) { status.textContent = text; status.style.display = text ? '' : 'none'; },
    onRuntimeInitialized: function () { status.style.display = 'none'; },
    onAbort: function (what) { status.style.display = ''; status.textContent = 'The game stopped: ' + what; },
  };
})();
