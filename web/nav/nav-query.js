// Detour's mesh and queries, answered by the navigation library's own Detour. Each function is
// one call of web/nav/DetourNavMesh.cpp: the same arguments, pointers into our heap, the same
// Detour status back. The queries use the library's default filter, which is the one the engine
// queries with.
mergeInto(LibraryManager.library, {
  tarvix_nav_mesh_init__deps: ['$TarvixNav'],
  tarvix_nav_mesh_init: function (mesh, data, size) {
    var R = TarvixNav.lib();
    var bytes = new R.UnsignedCharArray();
    TarvixNav.fill(bytes, HEAPU8, R.HEAPU8, data, size, 1);
    var navMesh = new R.NavMesh();
    var ok = navMesh.initSolo(bytes);
    // A mesh made frees its bytes with itself; the array only looks at them from then on.
    if (ok) bytes.set_isView(true);
    R.destroy(bytes);
    var release = TarvixNav.releaser(navMesh);
    if (!ok) {
      release();
      return false;
    }
    TarvixNav.keep(mesh, navMesh, release);
    return true;
  },

  tarvix_nav_query_init__deps: ['$TarvixNav'],
  tarvix_nav_query_init: function (query, mesh, maxNodes) {
    var R = TarvixNav.lib();
    var navQuery = new R.NavMeshQuery();
    var status = navQuery.init(TarvixNav.get(mesh), maxNodes);
    TarvixNav.keep(query, navQuery, TarvixNav.releaser(navQuery));
    return status;
  },

  tarvix_nav_nearest_poly__deps: ['$TarvixNav'],
  tarvix_nav_nearest_poly: function (query, center, halfExtents, nearestRef, nearestPoint) {
    var s = TarvixNav.temp();
    var status = TarvixNav.get(query).findNearestPoly(TarvixNav.vec3(center), TarvixNav.vec3(halfExtents),
                                                      s.filter, s.polyRef, s.point, s.over);
    if (nearestRef) HEAPU32[nearestRef >> 2] = s.polyRef.value;
    if (nearestPoint) TarvixNav.putVec3(nearestPoint, s.point);
    return status;
  },

  tarvix_nav_find_path__deps: ['$TarvixNav'],
  tarvix_nav_find_path: function (query, startRef, endRef, startPos, endPos, path, pathCount, maxPath) {
    var R = TarvixNav.lib();
    var s = TarvixNav.temp();
    var status = TarvixNav.get(query).findPath(startRef, endRef, TarvixNav.vec3(startPos), TarvixNav.vec3(endPos),
                                               s.filter, s.polys, maxPath);
    var count = Math.min(s.polys.get_size(), maxPath);
    TarvixNav.drain(s.polys, HEAPU32, R.HEAPU32, path, count, 4);
    HEAP32[pathCount >> 2] = count;
    return status;
  },

  tarvix_nav_straight_path__deps: ['$TarvixNav'],
  tarvix_nav_straight_path: function (query, startPos, endPos, path, pathSize, corners, cornerFlags, cornerRefs,
                                      cornerCount, maxCorners, options) {
    var R = TarvixNav.lib();
    var s = TarvixNav.temp();
    TarvixNav.fill(s.polys, HEAPU32, R.HEAPU32, path, pathSize, 4);
    s.corners.resize(maxCorners * 3);
    s.cornerFlags.resize(maxCorners);
    s.cornerRefs.resize(maxCorners);
    var status = TarvixNav.get(query).findStraightPath(TarvixNav.vec3(startPos), TarvixNav.vec3(endPos), s.polys,
                                                       s.corners, s.cornerFlags, s.cornerRefs, s.count,
                                                       maxCorners, options);
    var count = s.count.value;
    TarvixNav.drain(s.corners, HEAPF32, R.HEAPF32, corners, count * 3, 4);
    if (cornerFlags) TarvixNav.drain(s.cornerFlags, HEAPU8, R.HEAPU8, cornerFlags, count, 1);
    if (cornerRefs) TarvixNav.drain(s.cornerRefs, HEAPU32, R.HEAPU32, cornerRefs, count, 4);
    HEAP32[cornerCount >> 2] = count;
    return status;
  },

  tarvix_nav_closest_point_on_poly__deps: ['$TarvixNav'],
  tarvix_nav_closest_point_on_poly: function (query, ref, pos, closest, posOverPoly) {
    var s = TarvixNav.temp();
    var status = TarvixNav.get(query).closestPointOnPoly(ref, TarvixNav.vec3(pos), s.point, s.over);
    TarvixNav.putVec3(closest, s.point);
    if (posOverPoly) HEAPU8[posOverPoly] = s.over.value ? 1 : 0;
    return status;
  },

  tarvix_nav_poly_height__deps: ['$TarvixNav'],
  tarvix_nav_poly_height: function (query, ref, pos, height) {
    var s = TarvixNav.temp();
    var status = TarvixNav.get(query).getPolyHeight(ref, TarvixNav.vec3(pos), s.height);
    HEAPF32[height >> 2] = s.height.value;
    return status;
  },

  tarvix_nav_move_along_surface__deps: ['$TarvixNav'],
  tarvix_nav_move_along_surface: function (query, startRef, startPos, endPos, resultPos, visited, visitedCount,
                                           maxVisited) {
    var R = TarvixNav.lib();
    var s = TarvixNav.temp();
    var status = TarvixNav.get(query).moveAlongSurface(startRef, TarvixNav.vec3(startPos), TarvixNav.vec3(endPos),
                                                       s.filter, s.point, s.polys, maxVisited);
    var count = Math.min(s.polys.get_size(), maxVisited);
    TarvixNav.putVec3(resultPos, s.point);
    TarvixNav.drain(s.polys, HEAPU32, R.HEAPU32, visited, count, 4);
    var from = TarvixNav.vec3(startPos);
    TarvixNav.stats.surfaceMoved += Math.hypot(s.point.x - from[0], s.point.z - from[2]);
    HEAP32[visitedCount >> 2] = count;
    return status;
  },
});
