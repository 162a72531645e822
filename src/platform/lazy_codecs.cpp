// The codec libraries (FFmpeg, FluidSynth, libsndfile, SDL_image) are not linked: mapping and
// relocating them and the libraries they pull in took most of the program's start-up, and a
// game that plays no movie never needs FFmpeg. Each function the platform calls is defined
// here as a small stub that jumps through a pointer; the first call of any function of a
// library opens it (dlopen, by the soname the build found) and looks the function up, later
// calls jump straight to it. A library that cannot be opened ends the program with a message
// naming it, as the dynamic loader did at start-up before.
#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct CodecGroup {
  const char* what;       // for the message when it cannot be opened
  const char* libraries;  // sonames, separated by ':'
};

// The groups, in the order of the VESK_LAZY_GROUPS table below.
enum Group { kFfmpeg, kFluidSynth, kSndfile, kSdlImage, kGroupCount };

constexpr std::array<CodecGroup, kGroupCount> kGroups{{
    {"FFmpeg", VESK_FFMPEG_SONAMES},
    {"FluidSynth", VESK_FLUIDSYNTH_SONAMES},
    {"libsndfile", VESK_SNDFILE_SONAMES},
    {"SDL_image", VESK_SDL_IMAGE_SONAMES},
}};

// Every stubbed function: its group and name. X(group, name)
#define VESK_LAZY_FUNCTIONS(X)                \
  X(kFfmpeg, av_channel_layout_copy)          \
  X(kFfmpeg, av_channel_layout_default)       \
  X(kFfmpeg, av_channel_layout_uninit)        \
  X(kFfmpeg, av_dict_free)                    \
  X(kFfmpeg, av_dict_set)                     \
  X(kFfmpeg, av_dict_set_int)                 \
  X(kFfmpeg, av_find_best_stream)             \
  X(kFfmpeg, av_frame_alloc)                  \
  X(kFfmpeg, av_frame_clone)                  \
  X(kFfmpeg, av_frame_free)                   \
  X(kFfmpeg, av_frame_unref)                  \
  X(kFfmpeg, av_free)                         \
  X(kFfmpeg, av_freep)                        \
  X(kFfmpeg, av_log_set_level)                \
  X(kFfmpeg, av_malloc)                       \
  X(kFfmpeg, av_packet_alloc)                 \
  X(kFfmpeg, av_packet_free)                  \
  X(kFfmpeg, av_packet_unref)                 \
  X(kFfmpeg, av_read_frame)                   \
  X(kFfmpeg, av_rescale_q)                    \
  X(kFfmpeg, av_seek_frame)                   \
  X(kFfmpeg, av_strerror)                     \
  X(kFfmpeg, avcodec_alloc_context3)          \
  X(kFfmpeg, avcodec_flush_buffers)           \
  X(kFfmpeg, avcodec_free_context)            \
  X(kFfmpeg, avcodec_open2)                   \
  X(kFfmpeg, avcodec_parameters_to_context)   \
  X(kFfmpeg, avcodec_receive_frame)           \
  X(kFfmpeg, avcodec_send_packet)             \
  X(kFfmpeg, avformat_alloc_context)          \
  X(kFfmpeg, avformat_close_input)            \
  X(kFfmpeg, avformat_find_stream_info)       \
  X(kFfmpeg, avformat_open_input)             \
  X(kFfmpeg, avformat_seek_file)              \
  X(kFfmpeg, avio_alloc_context)              \
  X(kFfmpeg, avio_context_free)               \
  X(kFfmpeg, swr_alloc_set_opts2)             \
  X(kFfmpeg, swr_convert)                     \
  X(kFfmpeg, swr_free)                        \
  X(kFfmpeg, swr_get_out_samples)             \
  X(kFfmpeg, swr_init)                        \
  X(kFfmpeg, sws_freeContext)                 \
  X(kFfmpeg, sws_getCachedContext)            \
  X(kFfmpeg, sws_scale)                       \
  X(kFluidSynth, delete_fluid_player)         \
  X(kFluidSynth, delete_fluid_settings)       \
  X(kFluidSynth, delete_fluid_synth)          \
  X(kFluidSynth, fluid_player_add_mem)        \
  X(kFluidSynth, fluid_player_get_status)     \
  X(kFluidSynth, fluid_player_play)           \
  X(kFluidSynth, fluid_player_set_loop)       \
  X(kFluidSynth, fluid_set_log_function)      \
  X(kFluidSynth, fluid_settings_setint)       \
  X(kFluidSynth, fluid_settings_setnum)       \
  X(kFluidSynth, fluid_settings_setstr)       \
  X(kFluidSynth, fluid_synth_add_sfont)       \
  X(kFluidSynth, fluid_synth_get_sfont_by_id) \
  X(kFluidSynth, fluid_synth_remove_sfont)    \
  X(kFluidSynth, fluid_synth_sfload)          \
  X(kFluidSynth, fluid_synth_write_float)     \
  X(kFluidSynth, new_fluid_player)            \
  X(kFluidSynth, new_fluid_settings)          \
  X(kFluidSynth, new_fluid_synth)             \
  X(kSndfile, sf_close)                       \
  X(kSndfile, sf_open_virtual)                \
  X(kSndfile, sf_readf_float)                 \
  X(kSndfile, sf_seek)                        \
  X(kSdlImage, IMG_LoadGIF_RW)                \
  X(kSdlImage, IMG_LoadJPG_RW)                \
  X(kSdlImage, IMG_LoadPNG_RW)                \
  X(kSdlImage, IMG_Load_RW)

struct LazyFunction {
  Group group;
  const char* name;
};

#define VESK_LAZY_ENTRY(group, name) {group, #name},
constexpr LazyFunction kFunctions[] = {VESK_LAZY_FUNCTIONS(VESK_LAZY_ENTRY)};

std::mutex openMutex;
std::array<std::vector<void*>, kGroupCount> opened;

[[noreturn]] void CannotOpen(const CodecGroup& group, const std::string& library) {
  const char* reason = dlerror();
  std::fprintf(stderr, "vesk: cannot load %s (%s): %s\n", group.what, library.c_str(),
               reason ? reason : "not found");
  std::abort();
}

// Opens every library of the group.
void OpenGroup(Group index) {
  const CodecGroup& group = kGroups[index];
  std::string_view rest = group.libraries;
  while (!rest.empty()) {
    const std::size_t end = rest.find(':');
    const std::string library(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (library.empty()) continue;
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) CannotOpen(group, library);
    opened[index].push_back(handle);
  }
}

// The function in the group's libraries (a handle's lookup searches only that library and its
// dependencies, never the stubs of the program).
void* FindFunction(Group group, const char* name) {
  for (void* handle : opened[group])
    if (void* address = dlsym(handle, name)) return address;
  return nullptr;
}

}  // namespace

// The jump target of every stub; null until the function is first called.
extern "C" {
#define VESK_LAZY_POINTER(group, name) \
  __attribute__((visibility("hidden"))) void* vesk_lazy_##name = nullptr;
VESK_LAZY_FUNCTIONS(VESK_LAZY_POINTER)
}

// Called by a stub whose pointer `slot` is still null: opens the function's libraries, stores
// the function's address in the pointer and returns it.
extern "C" __attribute__((visibility("hidden"))) void* VeskResolveLazyFunction(void** slot) {
  static void** const slots[] = {
#define VESK_LAZY_ADDRESS(group, name) &vesk_lazy_##name,
      VESK_LAZY_FUNCTIONS(VESK_LAZY_ADDRESS)};
  std::size_t index = 0;
  while (slots[index] != slot) ++index;
  const LazyFunction& function = kFunctions[index];
  std::lock_guard lock(openMutex);
  if (opened[function.group].empty()) OpenGroup(function.group);
  void* address = FindFunction(function.group, function.name);
  if (!address) {
    std::fprintf(stderr, "vesk: %s has no function %s\n", kGroups[function.group].what,
                 function.name);
    std::abort();
  }
  __atomic_store_n(slot, address, __ATOMIC_RELEASE);
  return address;
}

// The stubs. A stub with its pointer set jumps to the function with the caller's registers
// untouched; the first call saves the argument registers (the integer ones, %rax for variadic
// calls and the eight vector registers), asks for the address and jumps there.
#define VESK_LAZY_STUB(group, name)        \
  asm(".text\n"                            \
      ".globl " #name                      \
      "\n"                                 \
      ".type " #name ", @function\n" #name \
      ":\n"                                \
      "  endbr64\n"                        \
      "  movq vesk_lazy_" #name            \
      "(%rip), %r11\n"                     \
      "  testq %r11, %r11\n"               \
      "  jz 1f\n"                          \
      "  jmp *%r11\n"                      \
      "1:\n"                               \
      "  leaq vesk_lazy_" #name            \
      "(%rip), %r11\n"                     \
      "  jmp vesk_lazy_resolve_and_jump\n" \
      ".size " #name ", .-" #name "\n");
VESK_LAZY_FUNCTIONS(VESK_LAZY_STUB)

// %r11 holds the address of the stub's pointer. On entry %rsp is 8 past a 16-byte boundary (the
// return address); seven pushes and 128 bytes of vector registers align it for the call.
asm(".text\n"
    ".type vesk_lazy_resolve_and_jump, @function\n"
    "vesk_lazy_resolve_and_jump:\n"
    "  pushq %rdi\n"
    "  pushq %rsi\n"
    "  pushq %rdx\n"
    "  pushq %rcx\n"
    "  pushq %r8\n"
    "  pushq %r9\n"
    "  pushq %rax\n"
    "  subq $128, %rsp\n"
    "  movdqu %xmm0, 0(%rsp)\n"
    "  movdqu %xmm1, 16(%rsp)\n"
    "  movdqu %xmm2, 32(%rsp)\n"
    "  movdqu %xmm3, 48(%rsp)\n"
    "  movdqu %xmm4, 64(%rsp)\n"
    "  movdqu %xmm5, 80(%rsp)\n"
    "  movdqu %xmm6, 96(%rsp)\n"
    "  movdqu %xmm7, 112(%rsp)\n"
    "  movq %r11, %rdi\n"
    "  call VeskResolveLazyFunction\n"
    "  movq %rax, %r11\n"
    "  movdqu 0(%rsp), %xmm0\n"
    "  movdqu 16(%rsp), %xmm1\n"
    "  movdqu 32(%rsp), %xmm2\n"
    "  movdqu 48(%rsp), %xmm3\n"
    "  movdqu 64(%rsp), %xmm4\n"
    "  movdqu 80(%rsp), %xmm5\n"
    "  movdqu 96(%rsp), %xmm6\n"
    "  movdqu 112(%rsp), %xmm7\n"
    "  addq $128, %rsp\n"
    "  popq %rax\n"
    "  popq %r9\n"
    "  popq %r8\n"
    "  popq %rcx\n"
    "  popq %rdx\n"
    "  popq %rsi\n"
    "  popq %rdi\n"
    "  jmp *%r11\n"
    ".size vesk_lazy_resolve_and_jump, .-vesk_lazy_resolve_and_jump\n");
