#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

// The one argument parser of the runner and the game window: a scene file as
// the only positional argument, options that take one value each, flags, and
// --help, read by CLI11. Each option's value is read by the program's own
// reader, which says in its own words what is wrong with it; so is every
// other mistake ("--frames needs a value", "unexpected argument \"x\"").
class CommandLine {
public:
    // Reads an option's value; the problem with it, or empty when it is good.
    using Reader = std::function<std::string(const std::string& value)>;

    enum class Result { Parsed, Help, Bad };

    // `usage` is the one-line usage, `description` what the program does.
    CommandLine(std::string program, std::string usage, std::string description);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // The scene file, left as it is when none is given.
    void Scene(std::string& scene, bool& given, const std::string& help);
    // `--name VALUE`; the last one given counts.
    void Option(const std::string& name, const std::string& value, const std::string& help,
                Reader read);
    void Flag(const std::string& name, bool& set, const std::string& help);
    // Text after the options in the help, such as a file format.
    void Footer(const std::string& text);

    // Bad, with `problem` set, at the first thing wrong; Help when --help or
    // -h is among the arguments.
    Result Parse(int argc, const char* const* argv, std::string& problem);
    // The usage line, the description, every option and the footer.
    std::string Help() const;

private:
    struct Reading {
        std::string name;
        Reader read;
    };

    std::string usage_;
    std::unique_ptr<CLI::App> app_;
    std::vector<Reading> readings_;
    std::string* scene_ = nullptr;
    bool* sceneGiven_ = nullptr;
};
