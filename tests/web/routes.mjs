// Routes the browser tests play, one row per case. Points are on the floor,
// world x and z, as the replays write them (assets/scripts/first_route.txt
// draws this one); the test aims them through the page's camera, so they hold
// for any screen. `expect.walks` asks that the character takes the route
// and moves along it; `expect.outcome` ("won" or "lost") that the game ends
// so, as the page's status reports it. `pointer` is "touch" (a finger) or
// "mouse" (a desktop browser).
export const routes = [
  {
    name: "level 1: the assassin walks the first route",
    level: 1,
    points: [
      [-2.20, -3.78], [-2.05, -4.01], [-1.90, -4.24], [-1.75, -4.47], [-1.60, -4.70],
      [-1.36, -4.78], [-1.12, -4.86], [-0.88, -4.94], [-0.64, -5.02], [-0.40, -5.10],
      [-0.13, -5.10], [0.13, -5.10], [0.40, -5.10], [0.67, -5.10], [0.93, -5.10], [1.20, -5.10],
      [1.48, -5.04], [1.76, -4.98], [2.04, -4.92], [2.32, -4.86], [2.60, -4.80], [2.77, -4.60],
      [2.95, -4.40], [3.12, -4.20], [3.30, -4.00],
    ],
    pointer: "touch",
    expect: { walks: true },
    screenshot: "level1_first_route.png",
  },
];

// The same route drawn with a mouse, as in a desktop browser.
routes.push({
  ...routes[0],
  name: "level 1: the first route drawn with the mouse",
  pointer: "mouse",
  screenshot: "level1_first_route_mouse.png",
});
