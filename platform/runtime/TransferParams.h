#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tv {

// Events a background transfer reports, by code.
inline constexpr std::int32_t kTransferFileInPlace = 3;  // the local file has its final size
inline constexpr std::int32_t kTransferProgress = 16;    // bytes arrived; once more when complete
inline constexpr std::int32_t kTransferFailed = 5;       // broke off; nothing new is under the local name

// Called on the UI thread with the event code and four words that carry nothing; the result is not used.
using TransferCallback =
    std::function<std::int32_t(std::int32_t code, std::int32_t, std::int32_t, std::int32_t, std::int32_t)>;

// A text field holds a text (possibly empty) or none.
using TransferText = std::optional<std::string>;

// What is handed to the transfer component at every start. The component reads the source, the local path and
// the callback; the other fields are carried as given. The login is the anonymous one: `password` is a secret
// that nothing may log or show.
struct TransferParams {
  std::int32_t option_a = 1;
  TransferText source_address = std::string();
  TransferText local_path = std::string();
  TransferText user_name = std::string("anonymous");
  TransferText password;  // set from the build's AnonymousPassword
  std::int32_t option_b = 1;
  std::int32_t option_c = 0;
  std::int32_t option_d = 20000;
  std::int32_t option_e = 20000;
  std::int32_t option_f = 20000;
  std::int32_t option_g = 1000;
  std::int32_t option_h = 20480;
  std::int32_t option_i = 1024;
  std::uint32_t option_j = 0;
  TransferCallback progress_callback;
  TransferText option_k = std::string();
  std::int32_t option_l = 1;
  TransferText file_types = std::string(".exe|.rar|.zip|.gif|.jpg|.mp3|.rm");
  TransferText option_m;
  TransferText option_n;
};

// Names one transfer object of the runtime; kNoTransfer names none.
using TransferHandle = int;
inline constexpr TransferHandle kNoTransfer = 0;

}  // namespace tv
