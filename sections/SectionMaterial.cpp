#include "sections/SectionMaterial.h"

#include <cmath>

#include "sections/FileChecks.h"

namespace bw {

namespace {

constexpr int16_t kVersionWordThreshold = 1000;  // above: a version word; else the count
constexpr uint64_t kRecordBytes = 32 + 2 + 7 * 4 + 8;

bool NonNegative(float v) { return !std::isnan(v) && v >= 0.0f; }

}  // namespace

bool TSectionMaterial::IsValid() const {
    return code >= 0 && code <= 5 && !std::isnan(poisson) && poisson >= 0.0f && poisson <= 0.5f &&
           NonNegative(density) && NonNegative(alpha) && NonNegative(G) && NonNegative(fy) &&
           NonNegative(fu);
}

int ReadMaterials(TBinaryDataFile& file, TMaterialList& list) {
    int16_t first = 0;
    if (file.ReadShort(first) != 0) return file.GetFirstError();
    int16_t version = kVersionWordThreshold;
    int16_t count = first;
    if (first > kVersionWordThreshold) {
        version = first;
        if (file.ReadShort(count) != 0) return file.GetFirstError();
    }
    if (count < 0 || count > kMaxPlausibleMaterials) ShowMaterialDataWarning();
    const bool hasFu = version >= kMaterialsVersion;
    if (int error = CheckFileCount(file, count, hasFu ? kRecordBytes : kRecordBytes - 4)) return error;
    if (!list.SetSize(count)) {
        list.ClearStatus();
        return kErrorOutOfMemory;
    }
    for (int i = 1; i <= count; ++i) {
        TSectionMaterial& m = list.At(i);
        file.ReadText32(m.name);
        file.ReadShort(m.code);
        for (float* v : {&m.density, &m.alpha, &m.poisson, &m.E, &m.G, &m.fy}) file.ReadFloat(*v);
        if (hasFu)
            file.ReadFloat(m.fu);
        else
            m.fu = m.fy;
        for (uint8_t& row : m.pattern) file.ReadByte(row);
        if (file.GetFirstError() != 0) return file.GetFirstError();
        if (!m.IsValid()) ShowMaterialDataWarning();
    }
    return file.GetFirstError();
}

int WriteMaterials(TBinaryDataFile& file, const TMaterialList& list) {
    file.WriteShort(kMaterialsVersion);
    file.WriteShort(static_cast<int16_t>(list.GetSize()));
    for (int i = 1; i <= list.GetSize(); ++i) {
        const TSectionMaterial& m = list.At(i);
        file.WriteText32(m.name);
        file.WriteShort(m.code);
        for (float v : {m.density, m.alpha, m.poisson, m.E, m.G, m.fy, m.fu}) file.WriteFloat(v);
        for (uint8_t row : m.pattern) file.WriteByte(row);
    }
    return file.GetFirstError();
}

bool CopyMaterialList(TMaterialList& target, const TMaterialList& source) {
    return target.CopyFrom(source, [](TSectionMaterial& to, const TSectionMaterial& from) {
        to = from;
        return true;
    });
}

}  // namespace bw
