/*
 * Feeds text to InputScript and checks the events it yields or the exact problem it reports. Parse
 * takes the text itself and Load takes a path, putting that path in front of whatever problem it
 * finds. Both return an empty optional on failure and explain it through the `problem` argument,
 * so the tests compare whole messages and a change of wording in the parser must be made here too.
 * Add and Text go the other way, from events to text, and one test sends events round the full
 * circle. Several tests write to fixed names in the system's temporary folder and remove them at
 * the end.
 */
#include "app/session/input_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/quoted_text.h"

namespace {

using Kind = InputScript::Event::Kind;

// Of the eight lines, two are comments and one is blank, which leaves five events. The text mixes
// CRLF with LF, tabs with spaces, and ends without a line break. Two events may share a frame and
// keep their written order, as at 10 and 12. A screenshot's name runs to the end of its line, so
// it may hold a space.
TEST(InputScriptTest, ReadsEveryKindOfEventInOrderSkippingCommentsAndBlankLines) {
    std::string problem;
    const std::optional<InputScript> script = InputScript::Parse(
        "# a tap, then a drag\r\n"
        "\n"
        "  10 down 360 640\n"
        "10 move 361.5 -2\n"
        "   # indented comment\n"
        "12\tup\t1e2 7  \n"
        "12 screenshot shots/after tap.png\n"
        "40 screenshot end.png",
        problem);
    ASSERT_TRUE(script.has_value()) << problem;
    const auto& events = script->events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].frame, 10);
    EXPECT_EQ(events[0].kind, Kind::Down);
    EXPECT_EQ(events[0].position, engine::Vector2(360.0f, 640.0f));
    EXPECT_EQ(events[1].kind, Kind::Move);
    EXPECT_EQ(events[1].position, engine::Vector2(361.5f, -2.0f));
    EXPECT_EQ(events[2].frame, 12);
    EXPECT_EQ(events[2].kind, Kind::Up);
    EXPECT_EQ(events[2].position, engine::Vector2(100.0f, 7.0f));
    EXPECT_EQ(events[3].kind, Kind::Screenshot);
    EXPECT_EQ(events[3].frame, 12);
    EXPECT_EQ(events[3].file, "shots/after tap.png");
    EXPECT_EQ(events[4].frame, 40);
    EXPECT_EQ(events[4].file, "end.png");
    EXPECT_EQ(script->lastFrame(), 40);
}

TEST(InputScriptTest, FloorVerbsAreThePointerEventsAimedAtAFloorPoint) {
    std::string problem;
    const std::optional<InputScript> script =
        InputScript::Parse("3 press -2 -4\n4 drag -2.5 1\n5 release 0 6\n6 down 1 2\n", problem);
    ASSERT_TRUE(script.has_value()) << problem;
    const auto& events = script->events();
    ASSERT_EQ(events.size(), 4u);
    // Press, drag and release become the same kinds as down, move and up; only `onFloor` tells
    // them apart. The fourth event is a plain down, there to show that the flag is not carried
    // over from the floor events before it.
    const Kind kinds[] = {Kind::Down, Kind::Move, Kind::Up, Kind::Down};
    const engine::Vector2 positions[] = {{-2, -4}, {-2.5f, 1}, {0, 6}, {1, 2}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, kinds[i]);
        EXPECT_EQ(events[i].position, positions[i]);
        EXPECT_EQ(events[i].onFloor, i < 3);
    }
}

// A program that plays as it writes (the solver) adds events and writes the
// file the runner reads back: it must give the very same events.
TEST(InputScriptTest, ATextWrittenFromAddedEventsReadsBackToTheSameEvents) {
    std::string problem;
    // The numbers are chosen to be hard to write as text: 0.1 and 123.456 have no exact float, and
    // the sizes run from 1e-12 to 60000000. Floor and screen events are mixed so that Text() has
    // to pick press or down, drag or move, by `onFloor`.
    const std::optional<InputScript> read = InputScript::Parse(
        "3 press -2 -4\n4 drag 0.1 1e-3\n4 drag -0.3 123.456\n5 release 1e-12 60000000\n"
        "6 down 1 2\n6 move 720 1280\n7 up 0.5 0\n9 screenshot shots/a b.png\n",
        problem);
    ASSERT_TRUE(read.has_value()) << problem;
    InputScript written;
    for (const InputScript::Event& event : read->events()) {
        ASSERT_TRUE(written.Add(event));
    }
    // The last event added is at frame 9, so frame 8 must be refused. The refusal must also leave
    // the script unchanged: a stored ninth event would make the text go back a frame, and Parse
    // would reject it below.
    InputScript::Event late;
    late.frame = 8;
    EXPECT_FALSE(written.Add(late)) << "frames never go back";

    const std::optional<InputScript> again = InputScript::Parse(written.Text(), problem);
    ASSERT_TRUE(again.has_value()) << problem << "\n" << written.Text();
    ASSERT_EQ(again->events().size(), read->events().size());
    for (std::size_t i = 0; i < read->events().size(); ++i) {
        const InputScript::Event& was = read->events()[i];
        const InputScript::Event& is = again->events()[i];
        EXPECT_EQ(is.frame, was.frame) << i;
        EXPECT_EQ(is.kind, was.kind) << i;
        EXPECT_EQ(is.onFloor, was.onFloor) << i;
        EXPECT_EQ(is.position, was.position) << i;
        EXPECT_EQ(is.file, was.file) << i;
    }
}

TEST(InputScriptTest, AnEmptyScriptHasNoEvents) {
    std::string problem;
    const std::optional<InputScript> script = InputScript::Parse("# nothing yet\n\n", problem);
    // A script without events is a success, not a failure. Its last frame is 0, which no parsed
    // event can have, since frames start at 1.
    ASSERT_TRUE(script.has_value());
    EXPECT_TRUE(script->events().empty());
    EXPECT_EQ(script->lastFrame(), 0);
}

// The start shared by the cases whose first line has a bad frame. 216000 frames in an hour's 3600
// seconds makes 60 frames a second.
const std::string kFrame = "line 1: expected a frame number from 1 to 216000 (an hour of play), ";

TEST(InputScriptTest, ABadLineIsNamedByItsNumberAndSaysWhatWasExpected) {
    const std::pair<std::string, std::string> cases[] = {
        {"tap 1 2", kFrame + "found \"tap\""},
        {"# ok\n0 down 1 2",
         "line 2: expected a frame number from 1 to 216000 (an hour of "
         "play), found \"0\""},
        {"-3 down 1 2", kFrame + "found \"-3\""},
        {"2.5 down 1 2", kFrame + "found \"2.5\""},
        {"99999999999 down 1 2", kFrame + "found \"99999999999\""},
        // A replay that once kept the runner stepping for seventeen hours.
        {"216001 down 1 2", kFrame + "found \"216001\""},
        {"2147483647 up 0 0", kFrame + "found \"2147483647\""},
        {"5",
         "line 1: expected down, move, up, press, drag, release or screenshot after the frame, "
         "found the end of "
         "the line"},
        {"5 tap 1 2",
         "line 1: expected down, move, up, press, drag, release or screenshot after the frame, "
         "found \"tap\""},
        {"5 DOWN 1 2",
         "line 1: expected down, move, up, press, drag, release or screenshot after the frame, "
         "found \"DOWN\""},
        {"5 down 1",
         "line 1: expected the pointer's x and y in screen pixels, found the end of "
         "the line"},
        {"5 down 1,2 3", "line 1: expected the pointer's x and y in screen pixels, found \"1,2\""},
        {"5 move 1 nan", "line 1: expected the pointer's x and y in screen pixels, found \"nan\""},
        {"5 move inf 1", "line 1: expected the pointer's x and y in screen pixels, found \"inf\""},
        {"5 up 1 2 3", "line 1: expected the end of the line after the position, found \"3\""},
        {"5 press -2",
         "line 1: expected the floor point's x and z in world units, found the end of "
         "the line"},
        {"5 drag 1 z", "line 1: expected the floor point's x and z in world units, found \"z\""},
        {"5 release 1 2 3", "line 1: expected the end of the line after the position, found \"3\""},
        {"5 screenshot", "line 1: expected the .png file to write, found the end of the line"},
        {"5 screenshot shot.jpg", "line 1: expected the .png file to write, found \"shot.jpg\""},
        {"5 screenshot .png", "line 1: expected the .png file to write, found \".png\""},
        {"5 screenshot shots/.png",
         "line 1: expected the .png file to write, found \"shots/.png\""},
        // The system would be handed "a", not the name written.
        {std::string("5 screenshot a\0b.png", 20),
         "line 1: expected the .png file to write, found \"a\\u0000b.png\""},
        {"10 down 1 2\n\n9 up 1 2", "line 3: frame 9 comes after frame 10; frames never go back"},
    };
    for (const auto& [text, expected] : cases) {
        std::string problem;
        EXPECT_FALSE(InputScript::Parse(text, problem).has_value()) << text;
        EXPECT_EQ(problem, expected) << text;
    }
}

// Whatever a bad word holds, the problem stays one short line a terminal
// shows as it is.
TEST(InputScriptTest, ABadWordIsQuotedAsAnExcerptWithItsOddBytesEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"5 " + std::string(10 << 20, 'w') + " 1 2",
         "line 1: expected down, move, up, press, drag, release or screenshot after the frame, "
         "found \"" +
             std::string(40, 'w') + "...\""},
        {std::string("5 \x1b[2J\xff\xfe\x00 1 2", 13),
         "line 1: expected down, move, up, press, drag, release or screenshot after the frame, "
         "found \"\\u001b[2J\\xff\\xfe\\u0000\""},
        {"9 down 1 " + std::string(100, '7') + "x",
         "line 1: expected the pointer's x and y in "
         "screen pixels, found \"" +
             std::string(40, '7') + "...\""},
    };
    for (const auto& [text, expected] : cases) {
        std::string problem;
        EXPECT_FALSE(InputScript::Parse(text, problem).has_value());
        EXPECT_EQ(problem, expected);
    }
}

// A script saved on any system plays the same: LF, CR and CRLF each end a
// line, and a byte order mark before the first is skipped. CR alone once
// made the whole file one comment that played nothing.
TEST(InputScriptTest, EveryLineEndPlaysTheSameAndABomIsSkipped) {
    const std::string lines[] = {"# tap", "3 down 1 2", "", "4 up 1 2"};
    for (const std::string end : {"\n", "\r", "\r\n"}) {
        // The mark stands right before a comment. Were it not skipped, the line would no longer
        // start with # and would fail for want of a frame number.
        for (const std::string start : {"", "\xef\xbb\xbf"}) {
            std::string text = start;
            for (const std::string& line : lines) {
                text += line + end;
            }
            std::string problem;
            const std::optional<InputScript> script = InputScript::Parse(text, problem);
            ASSERT_TRUE(script.has_value()) << problem;
            ASSERT_EQ(script->events().size(), 2u);
            EXPECT_EQ(script->events()[0].kind, Kind::Down);
            EXPECT_EQ(script->lastFrame(), 4);

            EXPECT_FALSE(InputScript::Parse(text + "5 wave 1 2" + end, problem).has_value());
            EXPECT_EQ(problem.substr(0, 8), "line 5: ");
        }
    }
}

// The folder's name ends in .png, so it passes the check on the name and is refused for what is on
// the disk: Parse looks at the file system as well as the text. The temporary path differs between
// machines, so the expected message is built with the same quoting helper.
TEST(InputScriptTest, AScreenshotOverAFolderIsRefused) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "input_script_test_shots.png";
    std::filesystem::create_directories(folder);
    std::string problem;
    EXPECT_FALSE(InputScript::Parse("5 screenshot " + folder.string(), problem).has_value());
    EXPECT_EQ(problem, "line 1: expected the .png file to write, found the folder " +
                           engine::QuotedText::Excerpt(folder.string()));
    std::filesystem::remove_all(folder);
}

TEST(InputScriptTest, LoadReadsAFileAndPutsItsPathBeforeAProblem) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "input_script_test_route.txt";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load opens it. Opening it again further down empties it first, so the bad third
    // line is gone.
    std::ofstream(path) << "3 down 1 2\n4 up 1 2\n5 wave 1 2\n";
    std::string problem;
    EXPECT_FALSE(InputScript::Load(path.string(), problem).has_value());
    EXPECT_EQ(problem, path.string() +
                           ": line 3: expected down, move, up, press, drag, release or screenshot "
                           "after the frame, "
                           "found \"wave\"");

    std::ofstream(path) << "3 down 1 2\n4 up 1 2\n";
    const std::optional<InputScript> script = InputScript::Load(path.string(), problem);
    ASSERT_TRUE(script.has_value()) << problem;
    EXPECT_EQ(script->events().size(), 2u);
    std::filesystem::remove(path);
}

// A file of nothing but comments once took half a gigabyte to read.
TEST(InputScriptTest, LoadRefusesAFileOverTheLimitUnread) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "input_script_test_large.txt";
    std::ofstream(path) << "3 down 1 2\n";
    std::filesystem::resize_file(path, InputScript::kMaxFileBytes + 1);
    std::string problem;
    EXPECT_FALSE(InputScript::Load(path.string(), problem).has_value());
    EXPECT_EQ(problem, path.string() +
                           ": expected an input script of at most 16 MiB, found one of " +
                           std::to_string(InputScript::kMaxFileBytes + 1) + " bytes");

    const std::string tap = "3 down 1 2\n";
    // A file of exactly the limit is still accepted. The 11 bytes of the tap are followed by one
    // long line of spaces, which is skipped as blank.
    std::ofstream(path) << tap << std::string(InputScript::kMaxFileBytes - tap.size(), ' ');
    EXPECT_TRUE(InputScript::Load(path.string(), problem).has_value()) << problem;
    std::filesystem::remove(path);
}

TEST(InputScriptTest, LoadOfAMissingFileOrAFolderIsAProblem) {
    const std::string folder = std::filesystem::temp_directory_path().string();
    // Neither problem has a line number, as no text was read. The temporary folder serves as a
    // folder sure to exist.
    const std::pair<std::string, std::string> cases[] = {
        {"no/such/script.txt", "no/such/script.txt: there is no such file, or it cannot be read"},
        {folder, folder + ": is a folder, not an input script"},
    };
    for (const auto& [path, expected] : cases) {
        std::string problem;
        EXPECT_FALSE(InputScript::Load(path, problem).has_value()) << path;
        EXPECT_EQ(problem, expected);
    }
}

}  // namespace
