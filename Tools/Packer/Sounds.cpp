/*
 * Renders the clips of the sound files by running abc2midi, fluidsynth and sox, and packs the
 * results. For each clip, Render mixes a performed score with any synthesised layers, folds the
 * mix into a loop or cuts it, levels it and encodes it. The steps pass interleaved float samples
 * to each other and raw files to the tools, in a folder that belongs to the clip's Studio. Clips
 * are worked on in parallel, so nothing may depend on the current directory of the process.
 */
#include "Packer/Sounds.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Files.h"
#include "Packer/Job.h"
#include "Packer/Support.h"
#include "Packer/Yaml.h"

namespace Packer {
namespace {

using Engine::AudioClip;
using Words = std::vector<std::string>;
// Left and right, in turn.
using Samples = std::vector<float>;

// Run splits its line at spaces, so this path must not contain any.
constexpr const char* kSoundBank = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double kEffectLoudness = -22, kEffectTempo = 200;

// The time is cut to whole moments before it is multiplied by the channels, so left and right stay
// paired. At a rate of 44100 with two channels, half a second is 22050 * 2 = 44100 samples.
size_t SampleCount(double seconds) { return AudioClip::kChannels * static_cast<size_t>(seconds * AudioClip::kRate); }

double NumberOr(const Yaml& value, double fallback) { return value.IsNull() ? fallback : value.Number(); }

Words Split(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Runs the sound tools for one clip, in a folder that goes when the clip is done.
class Studio {
public:
    explicit Studio(const Yaml& clip)
        : clip_(clip), folder_((std::filesystem::temp_directory_path() / "isles-sound-XXXXXX").string()) {
        // mkdtemp writes the real name over the X's in folder_, and the other methods build on
        // that name.
        if (!mkdtemp(folder_.data())) clip_.Fail("cannot make a temporary folder");
    }
    // A copy would remove the folder while the other still uses it.
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    Samples Perform(const std::string& score) const {
        Write("score.abc", score);
        // abc2midi complains of a bad score and still succeeds.
        const std::string remarks = Run("abc2midi score.abc -o score.mid");
        if (remarks.find("Error") != std::string::npos) clip_.Fail(remarks);
        Run(fmt::format(
            "fluidsynth -niq -o synth.dynamic-sample-loading=1 -g 0.5 -r {} -T raw -O float -F out.raw {} score.mid",
            AudioClip::kRate, kSoundBank));
        return ReadSamples();
    }

    Samples Synthesise(const std::string& effects) const {
        // The input is empty (-n), so the sound comes from the effects alone. -R keeps sox's
        // random numbers the same from run to run.
        Run(fmt::format("sox -R -r {} -c {} -n -t f32 out.raw {}", AudioClip::kRate, AudioClip::kChannels, effects));
        return ReadSamples();
    }

    std::string Encode(const Samples& samples) const {
        Write("in.raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
        Run(fmt::format("sox -R -t f32 -r {} -c {} in.raw -C 4 out.ogg", AudioClip::kRate, AudioClip::kChannels));
        return Read("out.ogg");
    }

private:
    // No shell is involved: the line is only split at its spaces. Gives what the tool printed.
    std::string Run(const std::string& line) const {
        Words words = Split(line);
        std::vector<char*> arguments;
        // The arguments point into words, which must stay unchanged until the process has been
        // started.
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The folder changes for the child alone, and before the log is opened, because that name
        // is relative to it.
        posix_spawn_file_actions_addchdir_np(&actions, folder_.c_str());
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t process = 0;
        const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawnp returns its error instead of setting errno.
        if (error != 0) clip_.Fail(fmt::format("cannot run {}: {}", words[0], std::strerror(error)));

        int status = 0;
        // The status is nonzero for a failing exit code as well as for a death by signal. The log
        // holds both output streams and so tells the reason.
        if (waitpid(process, &status, 0) < 0 || status != 0) clip_.Fail(words[0] + " failed: " + Read("log"));
        return Read("log");
    }

    void Write(const std::string& name, std::string_view bytes) const {
        if (std::string error; !Engine::Files::Write(folder_ + "/" + name, bytes, &error)) clip_.Fail(error);
    }

    std::string Read(const std::string& name) const {
        std::string error;
        std::optional<std::string> bytes = Engine::Files::Read(folder_ + "/" + name, &error);
        if (!bytes) clip_.Fail(error);
        return std::move(*bytes);
    }

    Samples ReadSamples() const {
        const std::string bytes = Read("out.raw");
        // Bytes at the end that do not fill a float are dropped.
        Samples samples(bytes.size() / sizeof(float));
        std::ranges::copy_n(bytes.begin(), std::ssize(samples) * sizeof(float),
                            reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    const Yaml& clip_;
    std::string folder_;
};

std::string ScoreOf(const Yaml& clip) {
    // In ABC notation the K: line ends the header, so the instrument and the notes have to follow
    // it.
    return fmt::format("X:1\nM:{}\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI program {}\n{}\n",
                       clip.Find("meter") ? clip["meter"].Text() : "4/4", NumberOr(clip["tempo"], kEffectTempo),
                       NumberOr(clip["program"], 0), clip["score"].Text());
}

void MixInto(Samples& mix, const Samples& layer) {
    // The mix grows to the longer of the two, and new samples start at zero.
    mix.resize(std::max(mix.size(), layer.size()));
    for (size_t i = 0; i < layer.size(); ++i) mix[i] += layer[i];
}

// What rings on past the end is laid over the beginning, so that the loop has no seam.
Samples FoldIntoLoop(const Samples& mix, double seconds, double startsAt) {
    Samples loop(SampleCount(seconds));
    const size_t shift = SampleCount(startsAt);
    // The sum wraps around at the loop's length. In a loop of 10 seconds that starts at 4, what
    // sounds at second 7 lands at (7 + 4) % 10 = 1.
    for (size_t i = 0; i < mix.size(); ++i) loop[(i + shift) % loop.size()] += mix[i];
    return loop;
}

void CutAndFade(Samples& mix, double seconds) {
    mix.resize(std::min(mix.size(), SampleCount(seconds)));
    const size_t fade = mix.size() / 4;
    // The last quarter fades, counted from the end: of 400 samples the last is multiplied by 0 and
    // the one 99 before it by 0.99. A mix shorter than the limit keeps its length and fades too.
    for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// Brings the loudest stretch of `window` samples to the given mean level, as far as the peaks leave room.
void Level(Samples& mix, size_t window, double decibels) {
    constexpr double kHighestPeak = 0.7;
    double power = 0, loudest = 0, peak = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        // A running sum of squares: each step adds a sample and drops the one that leaves the
        // window, which saves summing every window anew.
        power += mix[i] * mix[i] - (i < window ? 0 : mix[i - window] * mix[i - window]);
        loudest = std::max(loudest, power / static_cast<double>(window));
        peak = std::max<double>(peak, std::abs(mix[i]));
    }
    // The smaller gain wins. For -20 decibels the target is 0.1; a loudest mean power of 0.04 is a
    // level of 0.2 and asks for a gain of 0.5, but a peak of 2 allows just 0.35. Both divisions
    // need a mix that is not silent, which Render checks first.
    const double gain = std::min(std::pow(10, decibels / 20) / std::sqrt(loudest), kHighestPeak / peak);
    for (float& sample : mix) sample *= static_cast<float>(gain);
}

std::string Render(const Yaml& clip) {
    constexpr double kLongestEffect = 10, kEarSeconds = 0.1;
    clip.AllowOnly({"score", "program", "tempo", "meter", "synth", "length", "loop", "startsAt", "loudness"});
    const Studio studio(clip);
    Samples mix;
    if (clip.Find("score")) mix = studio.Perform(ScoreOf(clip));
    const Yaml recipes = clip["synth"];
    for (const Yaml& effects : recipes.List()) MixInto(mix, studio.Synthesise(effects.Text()));

    const Yaml* loop = clip.Find("loop");
    if (loop) {
        // The minimum also keeps the loop from having no samples, by whose number FoldIntoLoop
        // divides.
        if (loop->Number() < 1) loop->Fail("a loop lasts at least a second");
        mix = FoldIntoLoop(mix, loop->Number(), NumberOr(clip["startsAt"], 0));
    } else {
        CutAndFade(mix, NumberOr(clip["length"], kLongestEffect));
    }
    // This also catches a clip with neither score nor synth, as the test holds for an empty mix.
    if (std::ranges::all_of(mix, [](float sample) { return sample == 0; })) clip.Fail("the clip is silent");
    // A loop is measured over its whole length, an effect by its loudest tenth of a second, so
    // that a long quiet tail does not make it louder.
    Level(mix, loop ? mix.size() : SampleCount(kEarSeconds), NumberOr(clip["loudness"], kEffectLoudness));
    return studio.Encode(mix);
}

}  // namespace

void PackSounds(Job& job) {
    job.ForEachFile("Sound", ".yaml", [&job](const std::filesystem::path& file) {
        // The list is a copy, because the document it comes from is gone after this line.
        const std::vector<Yaml> clips = Yaml::Load(file).Map();
        InParallel(clips.size(), [&](size_t index) {
            const Yaml& clip = clips[index];
            // The clip's whole content is in the key, so a change to any of its settings leads to
            // a new one.
            const std::string bytes = job.cache.Get("sound " + clip.Json(), [&] { return Render(clip); });
            job.package.Add(Asset{"AudioClips/" + clip.key, kAudioExtension, bytes, clip.where});
        });
    });
}

}  // namespace Packer
