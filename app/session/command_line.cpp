/*
 * Wraps a CLI11 parser with the program's own usage line and its own wording for common mistakes.
 * Scene, Option, Flag and Footer are called first to declare what is accepted; Parse then runs
 * CLI11, refuses leftovers, copies the scene out and hands option values to their readers. The
 * variables given to Scene and Flag are written during Parse, so they must still be alive then.
 */
#include "app/session/command_line.h"

#include <CLI/CLI.hpp>

#include <string_view>

namespace {

// The usage line as the program writes it, in place of CLI11's own, first
// and followed by what the program does.
class UsageFormatter : public CLI::Formatter {
public:
    explicit UsageFormatter(std::string usage) : usage_(std::move(usage)) {}

    std::string make_description(const CLI::App*) const override { return {}; }
    std::string make_usage(const CLI::App* app, std::string) const override {
        return usage_ + "\n\n" + app->get_description() + "\n";
    }

private:
    std::string usage_;
};

}  // namespace

CommandLine::CommandLine(std::string program, std::string usage, std::string description)
    : usage_(std::move(usage)), app_(std::make_unique<CLI::App>(std::move(description), program)) {
    // Unknown arguments are collected, not thrown, so that Parse can name the first one in its own
    // words.
    app_->allow_extras();
    app_->formatter(std::make_shared<UsageFormatter>(usage_));
}

// Defined here, where CLI::App is a complete type, as unique_ptr needs to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Scene(std::string& scene, bool& given, const std::string& help) {
    scene_ = &scene;
    sceneGiven_ = &given;
    app_->add_option("scene", help)->expected(1);
}

void CommandLine::Option(const std::string& name, const std::string& value, const std::string& help,
                         Reader read) {
    app_->add_option(name, help)
        ->type_name(value)
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Parse compares this name whole with the last argument and looks the option up by it, so it
    // must be a single spelling such as "--frames".
    readings_.push_back({name, std::move(read)});
}

void CommandLine::Flag(const std::string& name, bool& set, const std::string& help) {
    app_->add_flag(name, set, help);
}

void CommandLine::Footer(const std::string& text) {
    app_->footer(text);
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, std::string& problem) {
    // CLI11 finds an option at the very end without its value before it
    // reads anything else; the old rule names that option alone.
    if (argc > 1) {
        const std::string last = argv[argc - 1];
        for (const Reading& reading : readings_) {
            if (last == reading.name) {
                problem = last + " needs a value";
                return Result::Bad;
            }
        }
    }
    try {
        app_->parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CLI11 derives CallForHelp from ParseError, so this handler has to stand before the
        // general one.
        return Result::Help;
    } catch (const CLI::ParseError& error) {
        problem = error.what();
        return Result::Bad;
    }
    if (const std::vector<std::string> extras = app_->remaining(); !extras.empty()) {
        problem = "unexpected argument \"" + extras.front() + "\"";
        return Result::Bad;
    }
    if (scene_ != nullptr) {
        const CLI::Option* scene = app_->get_option("scene");
        *sceneGiven_ = scene->count() > 0;
        if (*sceneGiven_) {
            *scene_ = scene->results().back();
            if (scene_->empty()) {
                problem = "expected a scene file, found an empty path";
                return Result::Bad;
            }
        }
    }
    // Readers run in the order the options were declared, not the order typed. The first complaint
    // stops the rest, but what earlier readers stored stays stored.
    for (const Reading& reading : readings_) {
        const CLI::Option* option = app_->get_option(reading.name);
        if (option->count() == 0) {
            continue;
        }
        problem = reading.read(option->results().back());
        if (!problem.empty()) {
            return Result::Bad;
        }
    }
    return Result::Parsed;
}

std::string CommandLine::Help() const {
    return app_->help();
}
