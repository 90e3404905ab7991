#pragma once

// Something a guard's periodic target search tells, on every search that
// finds it within the view radius, whether it was seen.
class IHideable {
public:
    virtual ~IHideable() = default;

    virtual void OnFOVEnter() = 0;
    virtual void OnFOVLeave() = 0;
};
