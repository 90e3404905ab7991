// Routes the browser tests play, one row per case. Points are in the game's
// pixels on a 720x1280 screen counted from the bottom left, as the desktop
// input scripts write them (assets/scripts); the test maps them onto the
// phone-sized page. `expect.walks` asks that the character takes the route
// and moves along it; `expect.outcome` ("won" or "lost") that the game ends
// so, as the page's status reports it. `pointer` is "touch" (a finger) or
// "mouse" (a desktop browser).
export const kScreen = { width: 720, height: 1280 };

export const routes = [
  {
    name: "level 1: the assassin walks the first route",
    level: 1,
    points: [
      [180, 325], [180, 348], [179, 371], [179, 394], [178, 417], [178, 440], [178, 462],
      [177, 485], [177, 508], [176, 531], [176, 554], [175, 577], [175, 600], [185, 621],
      [196, 642], [206, 662], [217, 683], [227, 704], [238, 725], [248, 746], [258, 767],
      [269, 788], [279, 808], [290, 829], [300, 850], [318, 859], [337, 868], [355, 878],
      [373, 887], [392, 896], [410, 905], [428, 914], [447, 923], [465, 932], [483, 942],
      [502, 951], [520, 960],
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
