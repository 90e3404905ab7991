#pragma once

#include "app/session/profile_store.h"

// The player's profile in the page's local storage, under "profile.json",
// so progress survives reloads and the page's closing.
class PageProfileStorage : public ProfileStore {
public:
    std::string name() const override { return kKey; }
    Loaded Load(std::size_t limit) override;
    bool Save(std::string_view text, std::string& problem) override;
    bool SetAside(std::string& problem) override;

private:
    static constexpr const char* kKey = "profile.json";
};
