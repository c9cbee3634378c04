#include "platform/backends/sdl_cues.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace gloam {

namespace {

using SteadyClock = std::chrono::steady_clock;

// An asynchronous cue asked for while the device was opening still plays if it is this fresh.
constexpr auto kLateCueLimit = std::chrono::milliseconds(500);
// A synchronous cue never holds the game much longer than its own length, whatever the device.
constexpr auto kSyncGrace = std::chrono::milliseconds(500);
constexpr auto kSyncPoll = std::chrono::milliseconds(2);

// Audio libraries print to standard error when there is no device (ALSA does); the player's
// console stays clean, so standard error points at /dev/null while the device opens or closes.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ < 0) return;
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

bool openDevice() {
  QuietStderr quiet;
  // Ctrl-C keeps ending the game instead of becoming an SDL event nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // A small buffer keeps the cues close to the text that triggers them.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(1);
  return true;
}

// How long a decoded chunk sounds at the device's rate.
SteadyClock::duration lengthOf(const Mix_Chunk& chunk) {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0) return {};
  const double frameBytes = SDL_AUDIO_BITSIZE(format) / 8.0 * channels;
  const double seconds = chunk.alen / frameBytes / rate;
  return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

struct SdlCuePlayer::Shared {
  enum class Device { Opening, Open, Failed, Closed };

  explicit Shared(std::vector<std::filesystem::path> cueRoots) : roots(std::move(cueRoots)) {}

  // The rest runs with the mutex held and the device open.

  Mix_Chunk* load(std::string_view path) {
    std::optional<std::filesystem::path> file = findCue(path, roots);
    if (!file) return nullptr;
    std::string key = file->string();
    if (auto it = chunks.find(key); it != chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (chunk != nullptr) chunks.emplace(std::move(key), chunk);
    return chunk;
  }

  // Starts the cue on the one voice and returns its length; an unplayable cue still cuts off
  // the one sounding, as a played one would.
  SteadyClock::duration start(std::string_view path) {
    Mix_Chunk* chunk = load(path);
    if (chunk == nullptr || Mix_PlayChannel(0, chunk, 0) < 0) {
      Mix_HaltChannel(-1);
      return {};
    }
    return lengthOf(*chunk);
  }

  void close() {
    QuietStderr quiet;
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks) Mix_FreeChunk(chunk);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::mutex mutex;
  std::condition_variable settled;
  Device device = Device::Opening;
  std::vector<std::filesystem::path> roots;
  std::map<std::string, Mix_Chunk*> chunks;
  std::optional<std::pair<std::string, SteadyClock::time_point>> pending;
};

namespace {

// SDL keeps per-thread data (its error texts) that only its own threads free by themselves.
struct ThreadDataCleanup {
  ~ThreadDataCleanup() { SDL_TLSCleanup(); }
};

void openInBackground(const std::shared_ptr<SdlCuePlayer::Shared>& shared) {
  using Device = SdlCuePlayer::Shared::Device;
  ThreadDataCleanup cleanup;
  const bool opened = openDevice();
  std::lock_guard lock(shared->mutex);
  if (shared->device == Device::Closed) {
    // The player is gone already; the device it never used closes here.
    if (opened) shared->close();
    return;
  }
  shared->device = opened ? Device::Open : Device::Failed;
  if (opened && shared->pending && SteadyClock::now() - shared->pending->second < kLateCueLimit) {
    shared->start(shared->pending->first);
  }
  shared->pending.reset();
  shared->settled.notify_all();
}

}  // namespace

SdlCuePlayer::SdlCuePlayer(std::vector<std::filesystem::path> roots)
    : shared_(std::make_shared<Shared>(std::move(roots))) {
  try {
    std::thread(openInBackground, shared_).detach();
  } catch (const std::system_error&) {
    shared_->device = Shared::Device::Failed;
  }
}

SdlCuePlayer::~SdlCuePlayer() {
  std::lock_guard lock(shared_->mutex);
  if (shared_->device == Shared::Device::Open) shared_->close();
  shared_->device = Shared::Device::Closed;
  shared_->settled.notify_all();
}

void SdlCuePlayer::play(std::string_view path, CueMode mode) {
  std::unique_lock lock(shared_->mutex);
  if (shared_->device != Shared::Device::Open) {
    if (shared_->device == Shared::Device::Opening && mode == CueMode::Async) {
      shared_->pending.emplace(std::string(path), SteadyClock::now());
    } else {
      shared_->pending.reset();
    }
    return;
  }
  const SteadyClock::duration length = shared_->start(path);
  if (mode == CueMode::Async || length == SteadyClock::duration::zero()) return;
  const auto deadline = SteadyClock::now() + length + kSyncGrace;
  while (Mix_Playing(0) != 0 && SteadyClock::now() < deadline) {
    lock.unlock();
    std::this_thread::sleep_for(kSyncPoll);
    lock.lock();
  }
}

void SdlCuePlayer::stop() {
  std::lock_guard lock(shared_->mutex);
  shared_->pending.reset();
  if (shared_->device == Shared::Device::Open) Mix_HaltChannel(-1);
}

bool SdlCuePlayer::waitUntilOpen(std::chrono::milliseconds limit) {
  std::unique_lock lock(shared_->mutex);
  shared_->settled.wait_for(lock, limit,
                            [&] { return shared_->device != Shared::Device::Opening; });
  return shared_->device == Shared::Device::Open;
}

bool SdlCuePlayer::sounding() {
  std::lock_guard lock(shared_->mutex);
  return shared_->device == Shared::Device::Open && Mix_Playing(-1) > 0;
}

}  // namespace gloam
