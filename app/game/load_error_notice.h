#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/ui/text.h"

// A line across the top of the window saying why a level file edited while
// the game runs could not be loaded, until a later edit loads; it starts at
// the file's name, and the whole line is in the log. Built in the
// current world the first time there is something to say.
class LoadErrorNotice {
public:
    // Shows `line`, or hides the notice when it is empty.
    void Show(const std::string& line);

private:
    engine::Handle<engine::Text> text_;
};
