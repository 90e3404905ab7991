/*
 * Builds a JSON document from the library's parser events instead of letting it build the tree, so
 * that limits and repeated keys are caught as they occur. Containers still being filled sit on a
 * stack, innermost last; each value goes into the top one, and a container is also pushed until
 * its end event. An event that returns false stops the parse, and Parse then hands over the
 * recorded problem in place of the document.
 */
#include "engine/data/detail/json_reader.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;

// Builds the document from parser events, keeping track of where it is so
// problems can name the place.
// The exception check follows the JSON library's destructors into calls that
// cannot throw for the values held.
// NOLINTNEXTLINE(bugprone-exception-escape)
class DocumentBuilder {
public:
    explicit DocumentBuilder(std::size_t maxObjects) : maxObjects_(maxObjects) {}

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return Add(Json(value));
    }
    bool string(Json::string_t& value) { return Add(Json(std::move(value))); }
    bool binary(Json::binary_t&) { return Fail("binary values are not JSON text"); }

    bool start_object(std::size_t) { return Push(Json::object()); }
    bool start_array(std::size_t) { return Push(Json::array()); }
    bool end_object() { return Pop(); }
    bool end_array() { return Pop(); }

    bool key(Json::string_t& name) {
        // The earlier value is already in the object when its key comes again, so looking in the
        // object is enough.
        if (open_.back().value->contains(name)) {
            return Fail("the key \"" + name + "\" appears twice in " + Path());
        }
        // Held until the value arrives as the next event; Place then stores it under this key.
        open_.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        std::string message = error.what();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        const std::size_t tagEnd = message.find("] ");
        if (tagEnd != std::string::npos) {
            message.erase(0, tagEnd + 2);
        }
        problem_ = std::move(message);
        return false;
    }

    Json TakeDocument() { return std::move(document_); }
    std::string TakeProblem() { return std::move(problem_); }
    bool tooManyObjects() const { return tooManyObjects_; }

private:
    // An open container and, for an object, the key being filled. The pointer leads into the
    // document itself. It stays valid because only the innermost container grows, so no parent
    // array can reallocate while a child is open.
    struct Level {
        Json* value;
        std::string key;
    };

    bool Add(Json value) {
        if (!Admit()) {
            return false;
        }
        Place(std::move(value));
        return true;
    }

    // Whether the value about to be placed still fits: anything does, but an
    // element of the top-level "objects" list past the most allowed.
    bool Admit() {
        // Two open levels, an object at its "objects" key and an array inside it, mean the value
        // is a direct element of the list. With a most of 2, the third element finds size 2 and is
        // refused; deeper values and other lists pass.
        if (open_.size() != 2 || !open_[0].value->is_object() || open_[0].key != "objects" ||
            !open_[1].value->is_array() || open_[1].value->size() < maxObjects_) {
            return true;
        }
        // No text is set, so the caller words this problem itself.
        tooManyObjects_ = true;
        return false;
    }

    Json* Place(Json value) {
        if (open_.empty()) {
            document_ = std::move(value);
            return &document_;
        }
        Level& parent = open_.back();
        if (parent.value->is_array()) {
            parent.value->push_back(std::move(value));
            return &parent.value->back();
        }
        return &((*parent.value)[parent.key] = std::move(value));
    }

    bool Push(Json container) {
        // Counts the containers already open: with 64 open, a 65th is refused before it is placed.
        if (static_cast<int>(open_.size()) >= JsonReader::kMaxDepth) {
            return Fail("values are nested more than " + std::to_string(JsonReader::kMaxDepth) +
                        " deep in " + Path());
        }
        if (!Admit()) {
            return false;
        }
        // Placed first, so that the level points at the container inside the document and not at
        // the local one.
        Json* placed = Place(std::move(container));
        open_.push_back({placed, {}});
        return true;
    }

    bool Pop() {
        open_.pop_back();
        return true;
    }

    bool Fail(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }

    // Where the innermost open container sits, as "objects[2].components".
    std::string Path() const {
        std::string path;
        // The innermost container is left out because its own key or index is held by its parent.
        // An array's current index is its size less one, as the open child has already been added:
        // the third element gives [2].
        for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
            const Level& level = open_[i];
            path += level.value->is_array() ? "[" + std::to_string(level.value->size() - 1) + "]"
                                            : "." + level.key;
        }
        if (path.empty()) {
            return "the top level";
        }
        return path.front() == '.' ? path.substr(1) : path;
    }

    std::size_t maxObjects_;
    Json document_;
    std::vector<Level> open_;
    std::string problem_;
    bool tooManyObjects_ = false;
};

}  // namespace

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, Problem& problem,
                                                std::size_t maxObjects) {
    DocumentBuilder builder(maxObjects);
    if (!Json::sax_parse(text, &builder)) {
        problem = {builder.TakeProblem(), builder.tooManyObjects()};
        return std::nullopt;
    }
    return builder.TakeDocument();
}

}  // namespace engine
