// batchsetup: installs the product from the answers of the response file, without a user.
#include "installer/batch/flow/installer.h"
#include "installer/engine/run_files.h"
#include "installer/engine/trace.h"

int main() {
  vyr::VYRITrace::Start(vyr::runFiles().trace.c_str());
  int status = 0;
  {
    const vyr::VYRInstaller installer;
    status = installer.ExitStatus();
  }
  vyr::VYRITrace::Stop();
  return status;
}
