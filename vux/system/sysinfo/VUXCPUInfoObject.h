#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/system/sysinfo/VUXFacts.h>

namespace vux {

/// What the CPUID instruction tells of the processor. Model and family are without their extended bits.
struct TVUXCPUInfo {
  std::string IDString;  ///< the vendor
  int Stepping = 0;
  int Model = 0;
  int Family = 0;
  bool FPU = false;
  bool VirtualModeExtensions = false;
  bool DebuggingExtensions = false;
  bool PageSizeExtensions = false;
  bool TimeStampCoutner = false;
  bool K86_ModelSpecificRegisters = false;
  bool MachineCheckException = false;
  bool CMP_XCHG_8B = false;
  bool APIC = false;
  bool MemoryTypeRangeRegisters = false;
  bool GlobalPaging = false;
  bool Cond_MOVE_Instruct = false;
  bool MMX = false;

  // These are read for the vendor "AuthenticAMD" only.
  bool SysCallAndSysRet = false;
  bool FPCond_MOVE_Instruct = false;
  bool AMD3DNow = false;
  std::string CPUName;
};

/// Whether the processor has the instruction.
bool VUXExistCPUInfo();

/// False, with `info` untouched, if it has not.
bool VUXGetCPUInfo(TVUXCPUInfo& info);

bool VUXExistMMX();
bool VUXExist3DNow();

/// A TVUXCPUInfo as properties.
class TVUXCPUInfoObject : public TVUXFacts<TVUXObject> {
  VUX_CLASS(TVUXCPUInfoObject, TVUXFacts<TVUXObject>);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCPUInfoObject() { GetInfo(); }

  /// Asks the processor again.
  void GetInfo() { VUXGetCPUInfo(info_); }

  bool ExistCPUInfo() const { return VUXExistCPUInfo(); }
  const std::string& IDString() const { return info_.IDString; }
  const std::string& CPUName() const { return info_.CPUName; }
  int Stepping() const { return info_.Stepping; }
  int Model() const { return info_.Model; }
  int Family() const { return info_.Family; }
  bool FPU() const { return info_.FPU; }
  bool VirtualModeExtensions() const { return info_.VirtualModeExtensions; }
  bool DebuggingExtensions() const { return info_.DebuggingExtensions; }
  bool PageSizeExtensions() const { return info_.PageSizeExtensions; }
  bool TimeStampCoutner() const { return info_.TimeStampCoutner; }
  bool K86_ModelSpecificRegisters() const { return info_.K86_ModelSpecificRegisters; }
  bool MachineCheckException() const { return info_.MachineCheckException; }
  bool CMP_XCHG_8B() const { return info_.CMP_XCHG_8B; }
  bool APIC() const { return info_.APIC; }
  bool MemoryTypeRangeRegisters() const { return info_.MemoryTypeRangeRegisters; }
  bool GlobalPaging() const { return info_.GlobalPaging; }
  bool Cond_MOVE_Instruct() const { return info_.Cond_MOVE_Instruct; }
  bool MMX() const { return info_.MMX; }
  bool SysCallAndSysRet() const { return info_.SysCallAndSysRet; }
  bool FPCond_MOVE_Instruct() const { return info_.FPCond_MOVE_Instruct; }
  bool AMD3DNow() const { return info_.AMD3DNow; }

 private:
  TVUXCPUInfo info_;
};

}  // namespace vux
