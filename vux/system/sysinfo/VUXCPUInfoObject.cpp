#include <cpuid.h>
#include <vux/system/sysinfo/VUXCPUInfoObject.h>

#include <span>

namespace vux {
namespace {

constexpr unsigned kVendorLeaf = 0;
constexpr unsigned kFeatureLeaf = 1;
constexpr unsigned kExtendedLeaves = 0x8000'0000;
constexpr unsigned kFirstNameLeaf = 0x8000'0002;
constexpr unsigned kLastNameLeaf = 0x8000'0004;

struct TRegisters {
  unsigned eax, ebx, ecx, edx;
};

struct TFeatureBit {
  int bit;
  bool TVUXCPUInfo::*flag;
};

constexpr TFeatureBit kFeatures[] = {
    {0, &TVUXCPUInfo::FPU},
    {1, &TVUXCPUInfo::VirtualModeExtensions},
    {2, &TVUXCPUInfo::DebuggingExtensions},
    {3, &TVUXCPUInfo::PageSizeExtensions},
    {4, &TVUXCPUInfo::TimeStampCoutner},
    {5, &TVUXCPUInfo::K86_ModelSpecificRegisters},
    {7, &TVUXCPUInfo::MachineCheckException},
    {8, &TVUXCPUInfo::CMP_XCHG_8B},
    {9, &TVUXCPUInfo::APIC},
    {12, &TVUXCPUInfo::MemoryTypeRangeRegisters},
    {13, &TVUXCPUInfo::GlobalPaging},
    {15, &TVUXCPUInfo::Cond_MOVE_Instruct},
    {23, &TVUXCPUInfo::MMX},
};

constexpr TFeatureBit kExtendedFeatures[] = {
    {11, &TVUXCPUInfo::SysCallAndSysRet},
    {16, &TVUXCPUInfo::FPCond_MOVE_Instruct},
    {31, &TVUXCPUInfo::AMD3DNow},
};

TRegisters Ask(unsigned leaf) {
  TRegisters answer{};
  __cpuid(leaf, answer.eax, answer.ebx, answer.ecx, answer.edx);
  return answer;
}

std::string TextIn(std::initializer_list<unsigned> registers) {
  return {reinterpret_cast<const char*>(registers.begin()), registers.size() * sizeof(unsigned)};
}

void ReadFeatures(TVUXCPUInfo& info, unsigned bits, std::span<const TFeatureBit> features) {
  for (const auto& [bit, flag] : features) info.*flag = (bits >> bit) & 1;
}

void ReadExtendedLeaves(TVUXCPUInfo& info) {
  const unsigned highest = Ask(kExtendedLeaves).eax;
  if ((highest & 0xFF) == 0) return;
  ReadFeatures(info, Ask(kExtendedLeaves + kFeatureLeaf).edx, kExtendedFeatures);
  if (highest < kLastNameLeaf) return;
  std::string name;
  for (unsigned leaf = kFirstNameLeaf; leaf <= kLastNameLeaf; ++leaf) {
    const TRegisters part = Ask(leaf);
    name += TextIn({part.eax, part.ebx, part.ecx, part.edx});
  }
  info.CPUName = name.c_str();
}

TVUXCPUInfo FreshInfo() {
  TVUXCPUInfo info;
  VUXGetCPUInfo(info);
  return info;
}

}  // namespace

// On a 32-bit processor this first tries to toggle the ID bit of the flags register.
bool VUXExistCPUInfo() { return __get_cpuid_max(kVendorLeaf, nullptr) != 0; }

bool VUXGetCPUInfo(TVUXCPUInfo& info) {
  if (!VUXExistCPUInfo()) return false;
  info = {};
  const TRegisters vendor = Ask(kVendorLeaf);
  info.IDString = TextIn({vendor.ebx, vendor.edx, vendor.ecx});

  const TRegisters features = Ask(kFeatureLeaf);
  const auto nibble = [&features](int index) { return static_cast<int>((features.eax >> (4 * index)) & 0xF); };
  info.Stepping = nibble(0);
  info.Model = nibble(1);
  info.Family = nibble(2);
  ReadFeatures(info, features.edx, kFeatures);

  if (info.IDString == "AuthenticAMD") ReadExtendedLeaves(info);
  return true;
}

bool VUXExistMMX() { return FreshInfo().MMX; }

bool VUXExist3DNow() { return FreshInfo().AMD3DNow; }

void TVUXCPUInfoObject::Describe(TClassBuilder<Self>& type) {
  PublishFact(type, "FPU", &Self::FPU);
  PublishFact(type, "VirtualModeExtensions", &Self::VirtualModeExtensions);
  PublishFact(type, "DebuggingExtensions", &Self::DebuggingExtensions);
  PublishFact(type, "PageSizeExtensions", &Self::PageSizeExtensions);
  PublishFact(type, "TimeStampCoutner", &Self::TimeStampCoutner);
  PublishFact(type, "K86_ModelSpecificRegisters", &Self::K86_ModelSpecificRegisters);
  PublishFact(type, "MachineCheckException", &Self::MachineCheckException);
  PublishFact(type, "CMP_XCHG_8B", &Self::CMP_XCHG_8B);
  PublishFact(type, "APIC", &Self::APIC);
  PublishFact(type, "MemoryTypeRangeRegisters", &Self::MemoryTypeRangeRegisters);
  PublishFact(type, "GlobalPaging", &Self::GlobalPaging);
  PublishFact(type, "Cond_MOVE_Instruct", &Self::Cond_MOVE_Instruct);
  PublishFact(type, "MMX", &Self::MMX);
  PublishFact(type, "SysCallAndSysRet", &Self::SysCallAndSysRet);
  PublishFact(type, "FPCond_MOVE_Instruct", &Self::FPCond_MOVE_Instruct);
  PublishFact(type, "AMD3DNow", &Self::AMD3DNow);
  PublishFact(type, "IDString", &Self::IDString);
  PublishFact(type, "Stepping", &Self::Stepping);
  PublishFact(type, "Model", &Self::Model);
  PublishFact(type, "Family", &Self::Family);
  PublishFact(type, "CPUName", &Self::CPUName);
  PublishFact(type, "ExistCPUInfo", &Self::ExistCPUInfo);
}

}  // namespace vux
