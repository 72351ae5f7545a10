// Detour's crowd, run by the navigation library's own crowd. Each function is one call of
// web/nav/DetourCrowd.cpp; parameter blocks and agent states travel as the arrays of numbers that
// file packs and unpacks, in the order given there.
mergeInto(LibraryManager.library, {
  $TarvixNavCrowd__deps: ['$TarvixNav'],
  $TarvixNavCrowd: {
    lastStep: 0,
    AVOIDANCE: ['velBias', 'weightDesVel', 'weightCurVel', 'weightSide', 'weightToi', 'horizTime', 'gridSize',
                'adaptiveDivs', 'adaptiveRings', 'adaptiveDepth'],
    AGENT: ['radius', 'height', 'maxAcceleration', 'maxSpeed', 'collisionQueryRange', 'pathOptimizationRange',
            'separationWeight', 'updateFlags', 'obstacleAvoidanceType', 'queryFilterType'],
    // Numbers at `ptr` into the wrapper's fields named in `fields`, or back.
    load: function (wrapper, fields, ptr) {
      for (var k = 0; k < fields.length; ++k) wrapper['set_' + fields[k]](HEAPF32[(ptr >> 2) + k]);
    },
    store: function (wrapper, fields, ptr) {
      for (var k = 0; k < fields.length; ++k) HEAPF32[(ptr >> 2) + k] = wrapper['get_' + fields[k]]();
    },
  },

  tarvix_nav_crowd_init__deps: ['$TarvixNav', '$TarvixNavCrowd'],
  tarvix_nav_crowd_init: function (crowd, maxAgents, maxAgentRadius, mesh, avoidance) {
    var R = TarvixNav.lib();
    var detour = new R.Detour();
    var dtCrowd = detour.allocCrowd();
    TarvixNav.keep(crowd, dtCrowd, function () {
      detour.freeCrowd(dtCrowd);
      R.destroy(detour);
    });
    if (!dtCrowd.init(maxAgents, maxAgentRadius, TarvixNav.get(mesh).getNavMesh())) return false;
    TarvixNavCrowd.store(dtCrowd.getObstacleAvoidanceParams(0), TarvixNavCrowd.AVOIDANCE, avoidance);
    return true;
  },

  tarvix_nav_crowd_set_avoidance__deps: ['$TarvixNav', '$TarvixNavCrowd'],
  tarvix_nav_crowd_set_avoidance: function (crowd, index, avoidance) {
    var R = TarvixNav.lib();
    var params = new R.dtObstacleAvoidanceParams();
    TarvixNavCrowd.load(params, TarvixNavCrowd.AVOIDANCE, avoidance);
    TarvixNav.get(crowd).setObstacleAvoidanceParams(index, params);
    R.destroy(params);
  },

  tarvix_nav_crowd_add__deps: ['$TarvixNav', '$TarvixNavCrowd'],
  tarvix_nav_crowd_add: function (crowd, pos, agentParams) {
    var R = TarvixNav.lib();
    var params = new R.dtCrowdAgentParams();
    TarvixNavCrowd.load(params, TarvixNavCrowd.AGENT, agentParams);
    params.set_userData(0);
    var index = TarvixNav.get(crowd).addAgent(TarvixNav.vec3(pos), params);
    R.destroy(params);
    if (index >= 0) TarvixNav.stats.agentsAdded++;
    return index;
  },

  tarvix_nav_crowd_remove__deps: ['$TarvixNav'],
  tarvix_nav_crowd_remove: function (crowd, index) {
    TarvixNav.get(crowd).removeAgent(index);
  },

  tarvix_nav_crowd_request_target__deps: ['$TarvixNav'],
  tarvix_nav_crowd_request_target: function (crowd, index, ref, pos) {
    return TarvixNav.get(crowd).requestMoveTarget(index, ref, TarvixNav.vec3(pos));
  },

  tarvix_nav_crowd_reset_target__deps: ['$TarvixNav'],
  tarvix_nav_crowd_reset_target: function (crowd, index) {
    return TarvixNav.get(crowd).resetMoveTarget(index);
  },

  tarvix_nav_crowd_update__deps: ['$TarvixNav', '$TarvixNavCrowd'],
  tarvix_nav_crowd_update: function (crowd, dt) {
    TarvixNav.get(crowd).update(dt, null);
    TarvixNavCrowd.lastStep = dt;
  },

  // What the engine reads of an agent: 21 numbers (position, velocity, the corridor's end, four
  // corners) and 8 bytes (active, state, target state, corner count, four corner flags).
  tarvix_nav_crowd_agent__deps: ['$TarvixNav', '$TarvixNavCrowd'],
  tarvix_nav_crowd_agent: function (crowd, index, numbers, bytes) {
    var R = TarvixNav.lib();
    var agent = TarvixNav.get(crowd).getAgent(index);
    var n = numbers >> 2;
    for (var k = 0; k < 3; ++k) {
      HEAPF32[n + k] = agent.get_npos(k);
      HEAPF32[n + 3 + k] = agent.get_vel(k);
    }
    // The corridor's end has no accessor here; it follows the corridor's position in its fields.
    var corridor = R.getPointer(agent.get_corridor()) >> 2;
    for (var t = 0; t < 3; ++t) HEAPF32[n + 6 + t] = R.HEAPF32[corridor + 3 + t];
    for (var c = 0; c < 12; ++c) HEAPF32[n + 9 + c] = agent.get_cornerVerts(c);
    TarvixNav.stats.crowdWalked += Math.hypot(HEAPF32[n + 3], HEAPF32[n + 5]) * TarvixNavCrowd.lastStep;
    HEAPU8[bytes] = agent.get_active() ? 1 : 0;
    HEAPU8[bytes + 1] = agent.get_state();
    HEAPU8[bytes + 2] = agent.get_targetState();
    HEAPU8[bytes + 3] = agent.get_ncorners();
    for (var f = 0; f < 4; ++f) HEAPU8[bytes + 4 + f] = agent.get_cornerFlags(f);
  },
});
