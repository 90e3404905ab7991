#include "engine/data/detail/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Gives depth arrays inside one another, so Nested(2) is "[[]]".
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonReaderTest, ReadsDocumentsWithinTheDepthLimit) {
    JsonReader::Problem problem;
    const auto document =
        JsonReader::Parse(R"({ "a": [1, 2.5, "x", null, true, { "b": {} }] })", problem);
    ASSERT_TRUE(document.has_value()) << problem.text;
    EXPECT_EQ((*document)["a"][1], 2.5);
    EXPECT_EQ((*document)["a"][5]["b"], nlohmann::json::object());
    EXPECT_TRUE(JsonReader::Parse(Nested(JsonReader::kMaxDepth), problem).has_value())
        << problem.text;
}

TEST(JsonReaderTest, RefusesWhatTheFileCannotMean) {
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {R"({ "a": [1, 2 })",
         "parse error at line 1, column 14: syntax error while parsing array - unexpected '}'; "
         "expected ']'"},
        {"{ \"a\": 1,\n  \"b\": 2,\n  \"a\": 3 }", "the key \"a\" appears twice in the top level"},
        {R"({ "objects": [ {}, { "x": 1, "x": 2 } ] })",
         "the key \"x\" appears twice in objects[1]"},
        {Nested(JsonReader::kMaxDepth + 1), "values are nested more than 64 deep in " +
                                                [] {
                                                    std::string path;
                                                    for (int i = 0; i < JsonReader::kMaxDepth - 1;
                                                         ++i) {
                                                        path += "[0]";
                                                    }
                                                    return path;
                                                }()},
        {"[1e999]", "number overflow parsing '1e999'"},
        {"",
         "parse error at line 1, column 1: syntax error while parsing value - unexpected end "
         "of input; expected '[', '{', or a literal"},
    };
    for (const Case& c : cases) {
        JsonReader::Problem problem;
        EXPECT_FALSE(JsonReader::Parse(c.text, problem).has_value()) << c.text;
        EXPECT_EQ(problem.text, c.problem) << c.text.substr(0, 80);
        EXPECT_FALSE(problem.tooManyObjects);
    }
}

// The read stops at the first object past the limit, wherever the rest of
// the file would lead; only the top-level list counts.
TEST(JsonReaderTest, StopsAtTheFirstObjectPastTheLimit) {
    const std::string many = R"({ "objects": [ {}, [], 3 )" + std::string(1 << 20, ' ') + "oops";
    JsonReader::Problem problem;
    EXPECT_FALSE(JsonReader::Parse(many, problem, 2).has_value());
    EXPECT_TRUE(problem.tooManyObjects);

    const std::string within = R"({ "objects": [ { "components": [1, 2, 3] }, {} ],
                                     "other": [1, 2, 3] })";
    const auto document = JsonReader::Parse(within, problem, 2);
    ASSERT_TRUE(document.has_value()) << problem.text;
    EXPECT_EQ((*document)["objects"].size(), 2u);
}

}  // namespace
}  // namespace engine
