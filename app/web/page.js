// The page's side of the game, run before it starts. The saved profile lives
// in /save, an in-memory folder that the browser's IndexedDB keeps: it is
// read back before main() runs, and copied out after every write the store
// makes (SqliteStoreOptions::saved calls Module.lrSaveProfile). One copy runs
// at a time; a copy asked for meanwhile follows it with everything since.
// Each copy is one IndexedDB transaction: the browser keeps all of it or none.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = '/save';      // the profile: /save/lanerider/profile.db
  ENV.XDG_CACHE_HOME = '/cache';    // pictures made at start, kept only for this visit
  ENV.LANERIDER_DATA = '/data';     // the preloaded package
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('lanerider-profile');
  Module.lrHoldProfile(function () {
    FS.syncfs(true, function (err) {
      if (err) {
        console.error('lanerider: the saved profile could not be read from the browser (' + err + '); a fresh one is played');
        Module.lrNote('This browser did not give back the saved game: a new one is played.');
      }
      removeRunDependency('lanerider-profile');
    });
  });
});

// One tab of this site plays the profile at a time, as one copy of the game
// does on the desktop: two tabs would each play their own copy and the last
// to copy out would win. The tab holds a lock (the Web Locks API) for as long
// as it is open; a second tab says so and waits, and starts with the saved
// profile as soon as the first one closes. A page served where the browser
// offers no locks (plain http other than this machine's) plays without.
Module.lrHoldProfile = function (start) {
  if (!navigator.locks) { start(); return; }
  var forever = function () { return new Promise(function () {}); };
  navigator.locks.request('lanerider-profile', { ifAvailable: true }, function (lock) {
    if (lock) { start(); return forever(); }
    Module.lrOtherTab = true;
    statusLine.textContent = 'Lanerider is open in another tab of this browser. Close that tab to play here.';
    navigator.locks.request('lanerider-profile', function () {
      Module.lrOtherTab = false;
      statusLine.textContent = '';
      start();
      return forever();
    });
  });
};

Module.lrSaves = { running: false, again: false, done: 0, failed: 0, noted: false };
Module.lrSaveProfile = function () {
  var s = Module.lrSaves;
  if (s.running) { s.again = true; return; }
  s.running = true;
  FS.syncfs(false, function (err) {
    s.running = false;
    if (err) {
      s.failed++;
      console.error('lanerider: the profile could not be copied to the browser\'s storage: ' + err);
      s.noted = true;
      Module.lrNote('This browser is not saving your progress (storage full or a private window).');
    } else {
      s.done++;
      if (s.noted) { s.noted = false; Module.lrNote(''); }
    }
    if (s.again) { s.again = false; Module.lrSaveProfile(); }
  });
};

// The note at the top of the page; an empty text hides it. A copy that
// succeeds after failed ones clears what they said.
Module.lrNote = function (text) {
  document.getElementById('note').textContent = text;
};

// Command-line options from the address: index.html?arg=--seed&arg=7
Module.arguments = new URLSearchParams(location.search).getAll('arg');
