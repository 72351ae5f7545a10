// The bake, run by the navigation library's own Recast: the same steps with the same numbers as
// the desktop's bake (engine/nav/NavMeshBake.cpp). The request and result are the structs of
// NavBridge.h, read and written field by field in their order.
mergeInto(LibraryManager.library, {
  tarvix_nav_bake__deps: ['$TarvixNav', 'malloc'],
  tarvix_nav_bake: function (verts, vertCount, tris, triCount, request, result) {
    var R = TarvixNav.lib();
    var rc = new R.Recast();
    var at = request >> 2;
    var f = function () { return HEAPF32[at++]; };
    var i = function () { return HEAP32[at++]; };
    var q = {
      cellSize: f(), cellHeight: f(), walkableSlope: f(),
      gridMin: [f(), f(), f()], gridMax: [f(), f(), f()], gridWidth: i(), gridHeight: i(),
      walkableHeight: i(), walkableClimb: i(), walkableRadius: i(),
      agentHeight: f(), agentRadius: f(), agentMaxClimb: f(),
      maxVertsPerPoly: i(), maxSimplificationError: f(), minRegionCells: i(), mergeRegionCells: i(),
      maxEdgeLength: i(), detailSampleDistance: f(), detailSampleMaxError: f(), walkableFlag: i(),
    };

    // Recast's own reason for a failed step, as the desktop's bake keeps it.
    var reason = '';
    var log = new R.RecastBuildContextJsImpl();
    log.log = function (category, msg, len) {
      if (category !== R.RC_LOG_PROGRESS) reason = R.UTF8ToString(msg, len);
    };
    log.resetLog = log.resetTimers = log.startTimer = log.stopTimer = function () {};
    log.getAccumulatedTime = function () { return 0; };
    var ctx = new R.RecastBuildContext(log);
    ctx.enableLog(true);

    var v = new R.FloatArray();
    var t = new R.IntArray();
    var areas = new R.UnsignedCharArray();
    TarvixNav.fill(v, HEAPF32, R.HEAPF32, verts, vertCount * 3, 4);
    TarvixNav.fill(t, HEAP32, R.HEAP32, tris, triCount * 3, 4);
    areas.resize(triCount);
    R.HEAPU8.fill(rc.NULL_AREA, areas.getDataPointer(), areas.getDataPointer() + triCount);

    var owned = [];
    var free = function () {
      for (var k = owned.length - 1; k >= 0; --k) owned[k]();
      [v, t, areas, ctx, log].forEach(function (o) { R.destroy(o); });
      R.destroy(rc);
    };
    var outcome = function (code, step) {
      HEAP32[(result >> 2) + 10] = step || 0;
      stringToUTF8(reason, result + 44, 256);
      free();
      return code;
    };
    var BAKED = 0, NOTHING_WALKABLE = 1, STEP_FAILED = 2, PACKING_FAILED = 3;

    rc.markWalkableTriangles(ctx, q.walkableSlope, v, vertCount, t, triCount, areas);
    var solid = rc.allocHeightfield();
    owned.push(function () { if (solid) rc.freeHeightfield(solid); });
    if (!rc.createHeightfield(ctx, solid, q.gridWidth, q.gridHeight, q.gridMin, q.gridMax, q.cellSize,
                              q.cellHeight))
      return outcome(STEP_FAILED, 0);
    if (!rc.rasterizeTriangles(ctx, v, vertCount, t, areas, triCount, solid, q.walkableClimb))
      return outcome(STEP_FAILED, 1);
    rc.filterLowHangingWalkableObstacles(ctx, q.walkableClimb, solid);
    rc.filterLedgeSpans(ctx, q.walkableHeight, q.walkableClimb, solid);
    rc.filterWalkableLowHeightSpans(ctx, q.walkableHeight, solid);

    var compact = rc.allocCompactHeightfield();
    owned.push(function () { rc.freeCompactHeightfield(compact); });
    if (!rc.buildCompactHeightfield(ctx, q.walkableHeight, q.walkableClimb, solid, compact))
      return outcome(STEP_FAILED, 2);
    rc.freeHeightfield(solid);
    solid = null;
    if (compact.get_spanCount() === 0) return outcome(NOTHING_WALKABLE);
    if (q.walkableRadius > 0 && !rc.erodeWalkableArea(ctx, q.walkableRadius, compact))
      return outcome(STEP_FAILED, 3);
    if (!rc.buildDistanceField(ctx, compact) ||
        !rc.buildRegions(ctx, compact, 0, q.minRegionCells, q.mergeRegionCells))
      return outcome(STEP_FAILED, 4);

    var contours = rc.allocContourSet();
    owned.push(function () { rc.freeContourSet(contours); });
    if (!rc.buildContours(ctx, compact, q.maxSimplificationError, q.maxEdgeLength, contours,
                          R.RC_CONTOUR_TESS_WALL_EDGES))
      return outcome(STEP_FAILED, 5);
    if (contours.get_nconts() === 0) return outcome(NOTHING_WALKABLE);

    var polys = rc.allocPolyMesh();
    owned.push(function () { rc.freePolyMesh(polys); });
    if (!rc.buildPolyMesh(ctx, contours, q.maxVertsPerPoly, polys)) return outcome(STEP_FAILED, 6);
    var polygonCount = polys.get_npolys();
    var vertexCount = polys.get_nverts();
    HEAP32[(result >> 2) + 2] = polygonCount;
    HEAP32[(result >> 2) + 3] = vertexCount;
    if (polygonCount === 0) return outcome(NOTHING_WALKABLE);
    var detail = rc.allocPolyMeshDetail();
    owned.push(function () { rc.freePolyMeshDetail(detail); });
    if (!rc.buildPolyMeshDetail(ctx, polys, compact, q.detailSampleDistance, q.detailSampleMaxError, detail))
      return outcome(STEP_FAILED, 7);
    for (var p = 0; p < polygonCount; ++p)
      polys.set_flags(p, polys.get_areas(p) === rc.WALKABLE_AREA ? q.walkableFlag : 0);

    var builder = new R.DetourNavMeshBuilder();
    var params = new R.dtNavMeshCreateParams();
    owned.push(function () { R.destroy(params); R.destroy(builder); });
    builder.setPolyMeshCreateParams(params, polys);
    builder.setPolyMeshDetailCreateParams(params, detail);
    params.set_offMeshConCount(0);
    params.set_userId(0);
    params.set_tileX(0);
    params.set_tileY(0);
    params.set_tileLayer(0);
    params.set_walkableHeight(q.agentHeight);
    params.set_walkableRadius(q.agentRadius);
    params.set_walkableClimb(q.agentMaxClimb);
    for (var k = 0; k < 3; ++k) {
      params.set_bmin(k, polys.get_bmin(k));
      params.set_bmax(k, polys.get_bmax(k));
    }
    params.set_cs(q.cellSize);
    params.set_ch(q.cellHeight);
    params.set_buildBvTree(true);
    var packed = builder.createNavMeshData(params);
    var data = packed.get_navMeshData();
    owned.push(function () { data.free(); R.destroy(data); R.destroy(packed); });
    if (!packed.get_success()) return outcome(PACKING_FAILED);

    // The tile, copied into our heap (the C++ side frees it), and the polygons' corner bounds.
    var size = data.get_size();
    var tile = _malloc(size);
    HEAPU8.set(R.HEAPU8.subarray(data.getDataPointer(), data.getDataPointer() + size), tile);
    HEAP32[result >> 2] = tile;
    HEAP32[(result >> 2) + 1] = size;
    var lo = [Infinity, Infinity, Infinity], hi = [-Infinity, -Infinity, -Infinity];
    var cell = [q.cellSize, q.cellHeight, q.cellSize]; // already single precision
    for (var c = 0; c < vertexCount; ++c)
      for (var a = 0; a < 3; ++a) {
        // In single precision, step by step, as the desktop's bake adds them up.
        var x = Math.fround(polys.get_bmin(a) + Math.fround(polys.get_verts(c * 3 + a) * cell[a]));
        lo[a] = Math.min(lo[a], x);
        hi[a] = Math.max(hi[a], x);
      }
    for (var b = 0; b < 3; ++b) {
      HEAPF32[(result >> 2) + 4 + b] = lo[b];
      HEAPF32[(result >> 2) + 7 + b] = hi[b];
    }
    TarvixNav.stats.bakes++;
    return outcome(BAKED);
  },
});
