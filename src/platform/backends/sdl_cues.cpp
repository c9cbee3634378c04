#include "platform/backends/sdl_cues.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace gloam {

namespace {

using SteadyClock = std::chrono::steady_clock;

// An asynchronous cue asked for while the device was opening still plays if it is this fresh.
constexpr auto kLateCueLimit = std::chrono::milliseconds(500);
// A small buffer keeps the cues close to the text that triggers them.
constexpr int kRate = 44100;
constexpr int kBufferFrames = 512;
// A synchronous cue holds the game for its own length, and then until the device has played it
// (a starved device, or the dummy driver on a busy machine, falls behind), but never much longer.
constexpr auto kSyncGrace = std::chrono::milliseconds(500);
// How often a synchronous cue that outlasts its length is checked on.
constexpr auto kSyncPoll = std::chrono::milliseconds(2);

// The longest a shown game waits for the libraries to load and the device to open.
constexpr auto kSettleLimit = std::chrono::milliseconds(2000);

// The loading thread first lets the game print its first prompt: on a busy machine the prompt
// does not wait behind the loading, and a game whose input is already over ends before the
// audio stack is ever touched.
constexpr auto kLoaderDelay = std::chrono::milliseconds(25);

// The few SDL functions the player uses, found in the libraries at run time.
struct SdlApi {
  decltype(&SDL_SetHint) setHint = nullptr;
  decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
  decltype(&SDL_RWFromFile) rwFromFile = nullptr;
  decltype(&SDL_TLSCleanup) tlsCleanup = nullptr;  // missing before SDL 2.0.16, and optional
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_QuerySpec) querySpec = nullptr;
  decltype(&Mix_LoadWAV_RW) loadWav = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) playChannel = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
};

// The libraries stay loaded once found: SDL's threads and thread data outlive any one player.
void* openFirst(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)) return library;
  }
  return nullptr;
}

template <class Function>
bool resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<SdlApi> loadApi(const SdlLibraries& libraries) {
  void* sdl = openFirst(libraries.sdl);
  void* mixer = sdl != nullptr ? openFirst(libraries.mixer) : nullptr;
  if (mixer == nullptr) return std::nullopt;
  SdlApi api;
  resolve(sdl, "SDL_TLSCleanup", api.tlsCleanup);
  const bool complete = resolve(sdl, "SDL_SetHint", api.setHint) &&
                        resolve(sdl, "SDL_InitSubSystem", api.initSubSystem) &&
                        resolve(sdl, "SDL_QuitSubSystem", api.quitSubSystem) &&
                        resolve(sdl, "SDL_RWFromFile", api.rwFromFile) &&
                        resolve(mixer, "Mix_OpenAudio", api.openAudio) &&
                        resolve(mixer, "Mix_CloseAudio", api.closeAudio) &&
                        resolve(mixer, "Mix_AllocateChannels", api.allocateChannels) &&
                        resolve(mixer, "Mix_QuerySpec", api.querySpec) &&
                        resolve(mixer, "Mix_LoadWAV_RW", api.loadWav) &&
                        resolve(mixer, "Mix_FreeChunk", api.freeChunk) &&
                        resolve(mixer, "Mix_PlayChannelTimed", api.playChannel) &&
                        resolve(mixer, "Mix_HaltChannel", api.haltChannel) &&
                        resolve(mixer, "Mix_Playing", api.playing);
  if (!complete) return std::nullopt;
  return api;
}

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

bool openDevice(const SdlApi& sdl) {
  QuietStderr quiet;
  // Ctrl-C keeps ending the game instead of becoming an SDL event nobody reads.
  sdl.setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl.initSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (sdl.openAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    sdl.quitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  sdl.allocateChannels(1);
  return true;
}

// How long a decoded chunk sounds at the device's rate.
SteadyClock::duration lengthOf(const SdlApi& sdl, const Mix_Chunk& chunk) {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  if (sdl.querySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0) return {};
  const double frameBytes = SDL_AUDIO_BITSIZE(format) / 8.0 * channels;
  const double seconds = chunk.alen / frameBytes / rate;
  return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

// Loaders still at work. The process never waits for one to end: it leaves without running
// the exit-time code that could run into a library still loading or a device still opening.
std::atomic<int> busyLoaders{0};

#if defined(__GLIBC__)
void leaveWithoutWaiting(int status, void*) {
  if (busyLoaders.load() == 0) return;
  std::cout.flush();
  std::fflush(nullptr);
  _exit(status);
}

void leaveWithoutWaitingAtExit() {
  static const bool registered = on_exit(leaveWithoutWaiting, nullptr) == 0;
  (void)registered;
}
#else
// Elsewhere the exit status is out of reach, so the process ends the ordinary way.
void leaveWithoutWaitingAtExit() {}
#endif

}  // namespace

struct SdlCuePlayer::Shared {
  enum class Device { Opening, Open, Failed, Closed };

  Shared(std::vector<std::filesystem::path> cueRoots, SdlLibraries names)
      : roots(std::move(cueRoots)), libraries(std::move(names)) {}

  // The rest runs with the mutex held and the device open.

  Mix_Chunk* load(std::string_view path) {
    std::optional<std::filesystem::path> file = findCue(path, roots);
    if (!file) return nullptr;
    std::string key = file->string();
    if (auto it = chunks.find(key); it != chunks.end()) return it->second;
    SDL_RWops* stream = sdl.rwFromFile(key.c_str(), "rb");
    Mix_Chunk* chunk = stream != nullptr ? sdl.loadWav(stream, 1) : nullptr;
    if (chunk != nullptr) chunks.emplace(std::move(key), chunk);
    return chunk;
  }

  // Starts the cue on the one voice and returns its length; an unplayable cue still cuts off
  // the one sounding, as a played one would.
  SteadyClock::duration start(std::string_view path) {
    Mix_Chunk* chunk = load(path);
    if (chunk == nullptr || sdl.playChannel(0, chunk, 0, -1) < 0) {
      sdl.haltChannel(-1);
      return {};
    }
    return lengthOf(sdl, *chunk);
  }

  void close() {
    QuietStderr quiet;
    sdl.haltChannel(-1);
    for (auto& [file, chunk] : chunks) sdl.freeChunk(chunk);
    chunks.clear();
    sdl.closeAudio();
    sdl.quitSubSystem(SDL_INIT_AUDIO);
  }

  std::mutex mutex;
  std::condition_variable settled;
  Device device = Device::Opening;
  const std::vector<std::filesystem::path> roots;
  const SdlLibraries libraries;
  SdlApi sdl;
  std::map<std::string, Mix_Chunk*> chunks;
  std::optional<std::pair<std::string, SteadyClock::time_point>> pending;
};

namespace {

void openInBackground(const std::shared_ptr<SdlCuePlayer::Shared>& shared) {
  using Device = SdlCuePlayer::Shared::Device;
  std::this_thread::sleep_for(kLoaderDelay);
  bool wanted = false;
  {
    std::lock_guard lock(shared->mutex);
    wanted = shared->device != Device::Closed;
  }
  const std::optional<SdlApi> sdl = wanted ? loadApi(shared->libraries) : std::nullopt;
  const bool opened = sdl && openDevice(*sdl);
  {
    std::lock_guard lock(shared->mutex);
    if (sdl) shared->sdl = *sdl;
    if (shared->device == Device::Closed) {
      // The player is gone already; the device it never used closes here.
      if (opened) shared->close();
    } else {
      shared->device = opened ? Device::Open : Device::Failed;
      if (opened && shared->pending &&
          SteadyClock::now() - shared->pending->second < kLateCueLimit) {
        shared->start(shared->pending->first);
      }
      shared->pending.reset();
      shared->settled.notify_all();
    }
  }
  // SDL keeps per-thread data (its error texts) that only its own threads free by themselves.
  if (sdl && sdl->tlsCleanup != nullptr) sdl->tlsCleanup();
  --busyLoaders;
}

}  // namespace

SdlLibraries sdlLibraries() {
#if defined(__APPLE__)
  // Homebrew (Apple silicon, then Intel), MacPorts, then wherever the loader looks by itself.
  SdlLibraries libraries;
  for (const char* folder : {"/opt/homebrew/lib/", "/usr/local/lib/", "/opt/local/lib/", ""}) {
    libraries.sdl.push_back(std::string(folder) + "libSDL2-2.0.0.dylib");
    libraries.mixer.push_back(std::string(folder) + "libSDL2_mixer-2.0.0.dylib");
  }
  return libraries;
#else
  // The runtime packages ship only the versioned names; the bare ones come with the headers.
  return {{"libSDL2-2.0.so.0", "libSDL2.so"}, {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}};
#endif
}

SdlCuePlayer::SdlCuePlayer(std::vector<std::filesystem::path> roots, SdlLibraries libraries)
    : shared_(std::make_shared<Shared>(std::move(roots), std::move(libraries))) {
  leaveWithoutWaitingAtExit();
  ++busyLoaders;
  try {
    std::thread(openInBackground, shared_).detach();
  } catch (const std::system_error&) {
    --busyLoaders;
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
  const auto started = SteadyClock::now();
  // The mixer takes the last of a cue a buffer ahead of the speaker, so the cue's own length
  // says when it ends; the voice is checked on only if the device falls behind.
  lock.unlock();
  std::this_thread::sleep_until(started + length);
  const auto deadline = started + length + kSyncGrace;
  lock.lock();
  while (shared_->sdl.playing(0) != 0 && SteadyClock::now() < deadline) {
    lock.unlock();
    std::this_thread::sleep_for(kSyncPoll);
    lock.lock();
  }
}

void SdlCuePlayer::stop() {
  std::lock_guard lock(shared_->mutex);
  shared_->pending.reset();
  if (shared_->device == Shared::Device::Open) shared_->sdl.haltChannel(-1);
}

void SdlCuePlayer::settle() {
  waitUntilOpen(kSettleLimit);
}

bool SdlCuePlayer::waitUntilOpen(std::chrono::milliseconds limit) {
  std::unique_lock lock(shared_->mutex);
  shared_->settled.wait_for(lock, limit,
                            [&] { return shared_->device != Shared::Device::Opening; });
  return shared_->device == Shared::Device::Open;
}

bool SdlCuePlayer::sounding() {
  std::lock_guard lock(shared_->mutex);
  return shared_->device == Shared::Device::Open && shared_->sdl.playing(-1) > 0;
}

}  // namespace gloam
