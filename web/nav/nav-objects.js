// The navigation library's JavaScript objects, kept for the game's C++ objects that stand for them
// (keyed by the C++ object's address), and the copies between the game's heap and the library's.
// The library is a module of its own, loaded by the page before the game starts (tarvix-page.js).
mergeInto(LibraryManager.library, {
  // What navigation did so far, for the page's test to read: meshes baked, agents added to a
  // crowd, the distance the crowds walked and the surface moves made (world units).
  $TarvixNav__postset: "Module['tarvixNavigation'] = TarvixNav.stats;",
  $TarvixNav: {
    stats: { bakes: 0, agentsAdded: 0, crowdWalked: 0, surfaceMoved: 0 },
    objects: {},
    scratch: null,
    lib: function () {
      return Module['tarvixRecast'];
    },
    // `release` frees the object in the library; by default, destroying its wrapper does.
    keep: function (address, object, release) {
      TarvixNav.objects[address] = { object: object, release: release };
    },
    get: function (address) {
      return TarvixNav.objects[address].object;
    },
    // Wrappers whose destroy() frees what they made, then the wrapper itself.
    releaser: function (object) {
      return function () {
        object.destroy();
        TarvixNav.lib().destroy(object);
      };
    },
    // Wrappers reused by every call, so a query allocates nothing in the library.
    temp: function () {
      if (!TarvixNav.scratch) {
        var R = TarvixNav.lib();
        TarvixNav.scratch = {
          filter: new R.dtQueryFilter(),
          polyRef: new R.UnsignedIntRef(),
          point: new R.Vec3(),
          over: new R.BoolRef(),
          height: new R.FloatRef(),
          count: new R.IntRef(),
          polys: new R.UnsignedIntArray(),
          corners: new R.FloatArray(),
          cornerFlags: new R.UnsignedCharArray(),
          cornerRefs: new R.UnsignedIntArray(),
        };
      }
      return TarvixNav.scratch;
    },
    vec3: function (ptr) {
      var i = ptr >> 2;
      return [HEAPF32[i], HEAPF32[i + 1], HEAPF32[i + 2]];
    },
    putVec3: function (ptr, v) {
      var i = ptr >> 2;
      HEAPF32[i] = v.x;
      HEAPF32[i + 1] = v.y;
      HEAPF32[i + 2] = v.z;
    },
    // `count` values of our heap view `ours` at `ptr` into the library's array `array`.
    fill: function (array, ours, theirs, ptr, count, bytes) {
      array.resize(count);
      var from = ptr / bytes;
      theirs.set(ours.subarray(from, from + count), array.getDataPointer() / bytes);
    },
    // The first `count` values of the library's array `array` into our heap view at `ptr`.
    drain: function (array, ours, theirs, ptr, count, bytes) {
      var from = array.getDataPointer() / bytes;
      ours.set(theirs.subarray(from, from + count), ptr / bytes);
    },
  },

  tarvix_nav_forget__deps: ['$TarvixNav'],
  tarvix_nav_forget: function (address) {
    var kept = TarvixNav.objects[address];
    if (!kept) return;
    delete TarvixNav.objects[address];
    if (kept.release) kept.release();
    else TarvixNav.lib().destroy(kept.object);
  },
});
