#include "sections/SectionQueries.h"

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionMessages.h"

namespace bw {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kShearModulusRatio = 2.6;  // E / G when a group has no G

const TSection* FindSection(const TSectionLibrary& library, SectionRef ref, const TSectionGroup*& group) {
    if (!library.IsValidSection(ref.group, ref.section)) return nullptr;
    group = &library.GetGroup(ref.group);
    return &group->Section(ref.section);
}

}  // namespace

bool GetSectionProperty(const TSectionLibrary& library, SectionRef ref, int p, double& value) {
    const TSectionGroup* group = nullptr;
    const TSection* section = FindSection(library, ref, group);
    if (section == nullptr) return false;
    const int n = group->MapCount();
    const int f = group->MapEntry(p);
    if (f >= 1 && f <= group->FieldCount()) {
        value = section->GetField(f) * static_cast<double>(group->Field(f).factor);
        return true;
    }
    if (p == kPropG && (n < kPropG || group->MapEntry(kPropG) == 0)) {
        double e = 0.0;
        if (!GetSectionProperty(library, ref, kPropE, e)) return false;
        value = e / kShearModulusRatio;
        return true;
    }
    if (p == kPropRz && p > n) return GetSectionProperty(library, ref, kPropRy, value);
    return false;
}

double SectionProperty(const TSectionLibrary& library, SectionRef ref, int p) {
    double value = 0.0;
    return GetSectionProperty(library, ref, p, value) ? value : 0.0;
}

bool SetSectionProperty(TSectionLibrary& library, SectionRef ref, int p, double value) {
    if (!library.IsValidSection(ref.group, ref.section)) return false;
    TSectionGroup& group = library.GetGroup(ref.group);
    const int f = group.MapEntry(p);
    if (f < 1 || f > group.FieldCount()) return false;
    group.Section(ref.section).SetField(f, value / static_cast<double>(group.Field(f).factor));
    return true;
}

bool GroupHasProperty(const TSectionLibrary& library, int g, int p) {
    if (!library.IsValidGroup(g) || p < 1) return false;
    return library.GetGroup(g).MapEntry(p) != 0;
}

int GetSectionShape(const TSectionLibrary& library, SectionRef ref) {
    const TSectionGroup* group = nullptr;
    const TSection* section = FindSection(library, ref, group);
    if (section == nullptr) return 0;
    return section->shape > 0 ? section->shape : group->shape;
}

TTextId ShapeNameText(int shape) {
    if (shape >= kShapeISection && shape <= kShapeFlatBar) return {lists::ShapeNames, shape};
    if (shape == kShapeCSection || shape == kShapeZSection) return {lists::ShapeNames, shape + 1};
    return texts::ShapeNames::Unknown;
}

std::string ShapeName(int shape) { return GetStrMenuText(ShapeNameText(shape)); }

std::string SectionShapeName(const TSectionLibrary& library, SectionRef ref) {
    return ShapeName(GetSectionShape(library, ref));
}

std::string SectionName(const TSectionLibrary& library, SectionRef ref) {
    const TSectionGroup* group = nullptr;
    const TSection* section = FindSection(library, ref, group);
    return section ? section->name : std::string();
}

std::string GroupName(const TSectionLibrary& library, int g) {
    return library.IsValidGroup(g) ? library.GetGroup(g).name : std::string();
}

TShearAreas ShearAreaForShape(double B, double D, double tw, double tf, int shape) {
    TShearAreas a;
    switch (shape) {
    case kShapeISection:
    case kShapeChannel:
        a.asy = D * tw;
        a.asx = 2 * B * tf;
        break;
    case kShapeEqualAngle:
    case kShapeUnequalAngle:
    case kShapeTee:
        a.asy = D * tw;
        a.asx = B * tf;
        break;
    case kShapeRHS:
    case kShapeSHS:
        a.asy = 2 * D * tw;
        a.asx = 2 * B * tf;
        break;
    case kShapeTube:
        a.asy = 0.6 * (kPi * D * D / 4 - kPi * (D / 2 - tw) * (D / 2 - tw));
        a.asx = a.asy;
        break;
    case kShapeRoundBar:
        a.asy = kPi * (D / 2) * (D / 2);
        a.asx = a.asy;
        break;
    case kShapeFlatBar:
        a.asy = D * B;
        a.asx = D * B;
        break;
    case kShapeCSection:
    case kShapeZSection:
        a.asy = D * tw;
        break;
    default:
        break;
    }
    return a;
}

double SectionShearArea(const TSectionLibrary& library, SectionRef ref, int direction) {
    double stored = 0.0;
    if (GetSectionProperty(library, ref, direction == 1 ? kPropAsy : kPropAsx, stored) && stored != 0.0) return stored;
    const TShearAreas a = ShearAreaForShape(
        SectionProperty(library, ref, kPropB), SectionProperty(library, ref, kPropD),
        SectionProperty(library, ref, kPropTw), SectionProperty(library, ref, kPropTf), GetSectionShape(library, ref));
    return direction == 1 ? a.asy : a.asx;
}

bool HasShearAreaFormula(const TSectionLibrary& library, SectionRef ref, int direction) {
    switch (GetSectionShape(library, ref)) {
        case kShapeISection:
        case kShapeRHS:
        case kShapeSHS:
        case kShapeTube:
        case kShapeRoundBar:
        case kShapeFlatBar:
        case 13:
            return true;
        case kShapeChannel:
        case kShapeCSection:
            return direction == 2;
        case kShapeTee:
            return direction == 1;
        default:
            return false;
    }
}

namespace {

// a * b * factor when both properties are present; else 0.
double Product(const TSectionLibrary& library, SectionRef ref, int a, int b, double factor) {
    double va = 0.0, vb = 0.0;
    if (!GetSectionProperty(library, ref, a, va) || !GetSectionProperty(library, ref, b, vb)) return 0.0;
    return factor * va * vb;
}

double AreaOrZero(const TSectionLibrary& library, SectionRef ref) { return SectionProperty(library, ref, kPropA); }

double TubeWebArea(const TSectionLibrary& library, SectionRef ref) {
    double d = 0.0, tw = 0.0;
    if (GetSectionProperty(library, ref, kPropD, d) && GetSectionProperty(library, ref, kPropTw, tw))
        return 0.6 * d * tw;
    return AreaOrZero(library, ref);
}

}  // namespace

double SectionWebArea(const TSectionLibrary& library, SectionRef ref, int direction) {
    const int shape = GetSectionShape(library, ref);
    if (direction == 1) {
        switch (shape) {
        case kShapeISection:
        case kShapeChannel:
        case kShapeRHS:
        case kShapeSHS:
            return Product(library, ref, kPropB, kPropTf, 2.0);
        case kShapeEqualAngle:
        case kShapeUnequalAngle:
        case kShapeTee:
            return Product(library, ref, kPropB, kPropTf, 1.0);
        case kShapeTube:
            return TubeWebArea(library, ref);
        case kShapeCSection:
        case kShapeZSection:
            return 0.0;
        default:
            return AreaOrZero(library, ref);
        }
    }
    switch (shape) {
    case kShapeISection:
    case kShapeTee:
    case kShapeCSection:
    case kShapeZSection:
        return 0.0;
    case kShapeChannel:
    case kShapeEqualAngle:
    case kShapeUnequalAngle:
        return Product(library, ref, kPropD, kPropTw, 1.0);
    case kShapeRHS:
    case kShapeSHS:
        return Product(library, ref, kPropD, kPropTw, 2.0);
    case kShapeTube:
        return TubeWebArea(library, ref);
    default:
        return AreaOrZero(library, ref);
    }
}

bool FindGroupByName(const TSectionLibrary& library, const std::string& name, int& g) {
    for (int i = 1; i <= library.GroupCount(); ++i) {
        if (library.GetGroup(i).name == name) {
            g = i;
            return true;
        }
    }
    return false;
}

bool FindGroupByNumber(const TSectionLibrary& library, int n, int& g) { return library.FindGroupByNumber(n, g); }

bool FindSectionInGroup(const TSectionLibrary& library, int g, const std::string& name, int& s) {
    if (!library.IsValidGroup(g)) return false;
    const TSectionGroup& group = library.GetGroup(g);
    for (int i = 1; i <= group.SectionCount(); ++i) {
        if (group.Section(i).name == name) {
            s = i;
            return true;
        }
    }
    return false;
}

bool FindSectionByNumber(const TSectionLibrary& library, int g, int n, int& s) {
    return library.FindSectionByNumber(g, n, s);
}

bool FindSectionByName(const TSectionLibrary& library, const std::string& name, int& s, int& g) {
    for (int i = 1; i <= library.GroupCount(); ++i) {
        if (FindSectionInGroup(library, i, name, s)) {
            g = i;
            return true;
        }
    }
    return false;
}

}  // namespace bw
