/*
 * Runs outside audio programs as child processes and trades sound with them through files in one
 * scratch folder. Synthesize, Process, Perform and Encode put together a command and pass it to
 * Run, which blocks until the program ends; all but Encode then read the result back as raw 32-bit
 * floats. They reuse fixed file names such as in, out and log, so calls on one object must not
 * overlap, and two live objects need different folders.
 */
#include "bake/sound/Programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ragtag {
namespace {

const std::string rate = std::to_string(sampleRate);

Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// -R seeds sox's noise, so the same recipe always gives the same clip.
const Words sox = {"sox", "-R", "-V2"};

// Raw files have no header, so sox must be told the sample type, rate and channel count ahead of
// each file name.
Words RawFile(const std::string& file, int channels) {
    return {"-t", "f32", "-r", rate, "-c", std::to_string(channels), file};
}

Samples ReadRaw(const std::string& file) {
    const std::string bytes = ReadFile(file);
    // The division drops an incomplete last sample: 10 bytes give 2 samples.
    Samples samples(bytes.size() / sizeof(float));
    if (samples.empty()) throw std::runtime_error("nothing came out");
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

void WriteRaw(const std::string& file, const Samples& samples) {
    // The temporary stream closes at the end of the statement, so its data is written out before a
    // program opens the file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * sizeof(float));
}

/// These programs report most mistakes in their output and still exit with 0.
bool Complains(const std::string& output) {
    for (const char* word : {"WARN", "Warning", "Error", "error"})
        if (output.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

Programs::Programs(std::filesystem::path scratch, std::filesystem::path soundFont)
    : scratch(std::move(scratch)), soundFont(std::move(soundFont)) {
    // The parameter of the same name has been moved from by now, so only this->scratch still holds
    // the path.
    std::filesystem::create_directories(this->scratch);
}

Programs::~Programs() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

Samples Programs::Synthesize(const Words& effects) const {
    Run(sox + Words{"-r", rate, "-c", "1", "-n"} + RawFile(Scratch("out"), 1) + effects);
    return ReadRaw(Scratch("out"));
}

Samples Programs::Process(const Samples& samples, const Words& effects) const {
    if (effects.empty()) return samples;
    WriteRaw(Scratch("in"), samples);
    Run(sox + RawFile(Scratch("in"), 1) + RawFile(Scratch("out"), 1) + effects);
    return ReadRaw(Scratch("out"));
}

Samples Programs::Perform(const std::string& abc) const {
    std::ofstream(Scratch("tune.abc")) << abc;
    Run({"abc2midi", Scratch("tune.abc"), "-o", Scratch("tune.mid")});
    Run(Words{"fluidsynth", "-niq", "-C0", "-o", "synth.dynamic-sample-loading=1", "-o",
              "synth.lock-memory=0"} +
        Words{"-r", rate, "-T", "raw", "-O", "float", "-F", Scratch("out"), soundFont, Scratch("tune.mid")});
    return ReadRaw(Scratch("out"));
}

void Programs::Encode(const Samples& samples, int channels, const std::filesystem::path& file) const {
    WriteRaw(Scratch("in"), samples);
    const Words quality = file.extension() == ".ogg" ? Words{"-C", "4"} : Words{"-b", "16", "-e", "signed"};
    Run(sox + Words{"--no-dither"} + RawFile(Scratch("in"), channels) + quality + Words{file});
}

void Programs::Run(const Words& command) const {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const std::string log = Scratch("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Standard output must be opened on the log first, so that errors follow it into the same
    // file. In the other order they would go to the parent's output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    // posix_spawnp returns the error number instead of setting errno.
    const int failure = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) throw std::runtime_error("cannot run " + command[0] + ": " + std::strerror(failure));

    int status = 0;
    waitpid(process, &status, 0);
    const std::string output = ReadFile(log);
    // The raw wait status is zero only for a normal exit with 0; another exit code or a fatal
    // signal makes it non-zero.
    if (status != 0 || Complains(output)) throw std::runtime_error(command[0] + " says: " + output);
}

}  // namespace ragtag
