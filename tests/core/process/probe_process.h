/*
 * Supplies a process that records the calls it receives, so that tests can compare the order of
 * events across several processes. The probes of one test share a journal, and optional actions
 * let a test end, cancel or launch processes from inside a call.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/process/process.h"

namespace process_test {

// A process that writes every call it receives to a shared journal, as
// "name.Operation", and runs an optional action on each update.
class ProbeProcess : public Norvale::Core::Runtime::Process::Process {
public:
    using UpdateAction = std::function<void(ProbeProcess&, int updateNumber)>;

    // The journal is held by reference and must outlive the calls made on the probe.
    ProbeProcess(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {
        TerminateCallback.Subscribe([this] { Note("callback"); });
    }

    UpdateAction onUpdate;
    std::function<void(ProbeProcess&)> onTerminate;

    void Update(float dt) override {
        // The step is cut to whole seconds, so 0.5 would show as Update(0). The entry is written
        // before the action runs, so whatever the action causes appears after it.
        Note("Update(" + std::to_string(static_cast<int>(dt)) + ")");
        // Counts over the probe's whole life: starting it again does not reset the number handed
        // to onUpdate.
        ++updates_;
        if (onUpdate) {
            onUpdate(*this, updates_);
        }
    }
    void Pause(bool isPause) override { Note(isPause ? "Pause(true)" : "Pause(false)"); }
    void OnBegin() override { Note("OnBegin"); }
    void OnTerminate() override {
        Note("OnTerminate");
        if (onTerminate) {
            onTerminate(*this);
        }
    }

private:
    void Note(const std::string& what) { journal_.push_back(name_ + "." + what); }

    std::string name_;
    std::vector<std::string>& journal_;
    int updates_ = 0;
};

}  // namespace process_test
