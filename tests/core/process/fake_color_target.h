#pragma once

#include <vector>

#include "core/process/i_color_target.h"

namespace process_test {

// Keeps its colour and every colour written to it; `alive` stands for the
// component still existing.
class FakeColorTarget : public Norvale::Core::Runtime::Process::IColorTarget {
public:
    explicit FakeColorTarget(engine::Color start) : color(start) {}

    bool IsAlive() const override { return alive; }
    engine::Color GetColor() const override { return color; }
    void SetColor(engine::Color value) override {
        color = value;
        writes.push_back(value);
    }

    engine::Color color;
    std::vector<engine::Color> writes;
    bool alive = true;
};

}  // namespace process_test
