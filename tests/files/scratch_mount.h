// A small tmpfs mounted for one test (root only), unmounted when the test ends.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace gq::test {

class ScratchMount {
 public:
  // Mounts a tmpfs of `size` on a new directory `dir`; Mounted() tells whether
  // that worked (it needs root and a system that lets root mount).
  ScratchMount(const std::filesystem::path& dir, const std::string& size) : dir_(dir) {
    std::filesystem::create_directory(dir_);
    if (geteuid() != 0) return;
    std::string options = "size=" + size + ",mode=0777";
    mounted_ = mount("tmpfs", dir_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
  }
  ~ScratchMount() {
    if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
  }
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  bool Mounted() const { return mounted_; }
  bool MakeReadOnly() {
    return mounted_ &&
           mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
  }

 private:
  std::filesystem::path dir_;
  bool mounted_ = false;
};

}  // namespace gq::test
