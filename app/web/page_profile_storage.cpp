/*
 * Keeps the player's profile as one value in the browser's storage, and can move a bad one to a
 * spare name so that its text isn't lost.
 */
#include "app/web/page_profile_storage.h"

#include <string>

#include "engine/web/web_storage.h"

namespace {

// Enough names for every bad profile a player could ever have set aside.
constexpr int kMostSetAside = 1000;

}  // namespace

ProfileStore::Loaded PageProfileStorage::Load(std::size_t limit) {
    Loaded loaded;
    switch (engine::WebStorage::Get(kKey, limit, loaded.text)) {
        case engine::WebStorage::Result::Found:
            loaded.state = Loaded::State::Read;
            break;
        case engine::WebStorage::Result::Missing:
            // Nothing stored yet is not a failure: the state keeps its default and `problem` stays
            // empty.
            break;
        case engine::WebStorage::Result::Unavailable:
            loaded.state = Loaded::State::Unreadable;
            loaded.problem = "the browser keeps no local storage for this page";
            break;
    }
    return loaded;
}

bool PageProfileStorage::Save(std::string_view text, std::string& problem) {
    // The browser keeps a value whole or refuses it.
    if (!engine::WebStorage::Set(kKey, std::string(text))) {
        problem = "the browser would not keep it";
        return false;
    }
    return true;
}

// Tries ".bad", then ".bad.2", ".bad.3" and so on, and takes the first free name, so a profile set
// aside earlier isn't overwritten. With the first two taken, the third try gives ".bad.3". A
// refused move ends the search at once instead of trying another name.
bool PageProfileStorage::SetAside(std::string& problem) {
    for (int tries = 1; tries <= kMostSetAside; ++tries) {
        const std::string aside =
            std::string(kKey) + (tries == 1 ? ".bad" : ".bad." + std::to_string(tries));
        if (engine::WebStorage::Has(aside)) {
            continue;
        }
        if (!engine::WebStorage::Move(kKey, aside)) {
            problem = "the browser would not keep it as " + aside;
            return false;
        }
        return true;
    }
    problem = "every name it could be set aside under is taken";
    return false;
}
