#pragma once

namespace rb {

class Runner;

// Lets the browser page that hosts a window run read its state (the report, with the
// ball's position), for the browser test. The runner must stay alive from then on.
// Does nothing outside a browser.
void ExposeToPage(Runner& runner);

}  // namespace rb
