#include "shell/ui/ShellIcons.h"

#include <QPixmap>

#include "resources/icons/braceworks.xpm"
#include "resources/icons/calc.xpm"
#include "resources/icons/data.xpm"
#include "resources/icons/dist_load.xpm"
#include "resources/icons/frame.xpm"
#include "resources/icons/generate_arc.xpm"
#include "resources/icons/generate_beam.xpm"
#include "resources/icons/generate_frame.xpm"
#include "resources/icons/generate_portal.xpm"
#include "resources/icons/joint_labels.xpm"
#include "resources/icons/joint_load.xpm"
#include "resources/icons/joint_moment.xpm"
#include "resources/icons/joint_numbers.xpm"
#include "resources/icons/load.xpm"
#include "resources/icons/local_dist_load.xpm"
#include "resources/icons/local_moment.xpm"
#include "resources/icons/local_point_load.xpm"
#include "resources/icons/member_axes.xpm"
#include "resources/icons/member_labels.xpm"
#include "resources/icons/member_moment.xpm"
#include "resources/icons/member_numbers.xpm"
#include "resources/icons/plot.xpm"
#include "resources/icons/point_load.xpm"
#include "resources/icons/rendering.xpm"
#include "resources/icons/report.xpm"
#include "resources/icons/result.xpm"
#include "resources/icons/section_axes.xpm"
#include "resources/icons/section_names.xpm"
#include "resources/icons/size_to_fit.xpm"
#include "resources/icons/select_rectangle.xpm"
#include "resources/icons/select_line.xpm"
#include "resources/icons/zoom.xpm"
#include "resources/icons/shrink.xpm"
#include "resources/icons/pan.xpm"
#include "resources/icons/clip_toggle.xpm"
#include "resources/icons/mask_toggle.xpm"
#include "resources/icons/grid_lock.xpm"
#include "resources/icons/joint_spring.xpm"
#include "resources/icons/add_connected.xpm"
#include "resources/icons/add_member.xpm"
#include "resources/icons/delete_member.xpm"
#include "resources/icons/fixed_restraint.xpm"
#include "resources/icons/no_restraint.xpm"
#include "resources/icons/pinned_ends.xpm"
#include "resources/icons/pinned_joint.xpm"
#include "resources/icons/pinned_restraint.xpm"
#include "resources/icons/rigid_ends.xpm"
#include "resources/icons/rigid_joint.xpm"
#include "resources/icons/rotate_section.xpm"
#include "resources/icons/section_type.xpm"
#include "resources/icons/subdivide.xpm"
#include "resources/icons/axial.xpm"
#include "resources/icons/deflection.xpm"
#include "resources/icons/force_reactions.xpm"
#include "resources/icons/moment_reactions.xpm"
#include "resources/icons/moment_y.xpm"
#include "resources/icons/moment_z.xpm"
#include "resources/icons/shear_y.xpm"
#include "resources/icons/shear_z.xpm"
#include "resources/icons/torque.xpm"
#include "resources/icons/format_bold.xpm"
#include "resources/icons/format_italic.xpm"
#include "resources/icons/format_underline.xpm"
#include "resources/icons/format_colour.xpm"
#include "resources/icons/align_left.xpm"
#include "resources/icons/align_centre.xpm"
#include "resources/icons/align_right.xpm"
#include "resources/icons/format_bullets.xpm"
#include "resources/icons/next_case.xpm"
#include "resources/icons/previous_case.xpm"
#include "resources/icons/toggle_nonlinear.xpm"
#include "views/ViewSurface.h"

namespace bw {

namespace {
// The 16-pixel picture and its double for larger places (task bars, high-density screens),
// doubled pixel for pixel so that the lines stay sharp.
QIcon IconOf(const char* const xpm[]) {
    const QPixmap small(xpm);
    QIcon icon(small);
    icon.addPixmap(small.scaled(small.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return icon;
}
}  // namespace

QIcon ToolButtonPicture(const QString& name) {
    struct TNamedPicture {
        const char* name;
        const char* const* xpm;
    };
    static const TNamedPicture kPictures[] = {
        {"size_to_fit", size_to_fit_xpm},       {"joint_numbers", joint_numbers_xpm},
        {"joint_labels", joint_labels_xpm},     {"member_numbers", member_numbers_xpm},
        {"member_labels", member_labels_xpm},   {"member_axes", member_axes_xpm},
        {"section_names", section_names_xpm},   {"section_axes", section_axes_xpm},
        {"rendering", rendering_xpm},
        // The selection tools and view commands.
        {"select_rectangle", select_rectangle_xpm}, {"select_line", select_line_xpm},
        {"zoom", zoom_xpm},                     {"shrink", shrink_xpm},
        {"pan", pan_xpm},                       {"clip_toggle", clip_toggle_xpm},
        {"mask_toggle", mask_toggle_xpm},       {"joint_load", joint_load_xpm},
        {"joint_moment", joint_moment_xpm},     {"dist_load", dist_load_xpm},
        {"point_load", point_load_xpm},         {"member_moment", member_moment_xpm},
        {"local_dist_load", local_dist_load_xpm}, {"local_point_load", local_point_load_xpm},
        {"local_moment", local_moment_xpm},     {"generate_beam", generate_beam_xpm},
        {"generate_arc", generate_arc_xpm},     {"generate_portal", generate_portal_xpm},
        {"generate_frame", generate_frame_xpm},
        // The Frame window's Joint and Member bars.
        {"fixed_restraint", fixed_restraint_xpm}, {"pinned_restraint", pinned_restraint_xpm},
        {"no_restraint", no_restraint_xpm},     {"rigid_joint", rigid_joint_xpm},
        {"pinned_joint", pinned_joint_xpm},     {"add_member", add_member_xpm},
        {"add_connected", add_connected_xpm},   {"delete_member", delete_member_xpm},
        {"subdivide", subdivide_xpm},           {"section_type", section_type_xpm},
        {"pinned_ends", pinned_ends_xpm},       {"rigid_ends", rigid_ends_xpm},
        {"rotate_section", rotate_section_xpm}, {"grid_lock", grid_lock_xpm},
        {"joint_spring", joint_spring_xpm},
        // The Plot window's Actions bar.
        {"moment_z", moment_z_xpm},             {"moment_y", moment_y_xpm},
        {"shear_y", shear_y_xpm},               {"shear_z", shear_z_xpm},
        {"axial", axial_xpm},                   {"torque", torque_xpm},
        {"deflection", deflection_xpm},         {"force_reactions", force_reactions_xpm},
        {"moment_reactions", moment_reactions_xpm},
        // The report editor's format bar.
        {"format_bold", format_bold_xpm},       {"format_italic", format_italic_xpm},
        {"format_underline", format_underline_xpm}, {"format_colour", format_colour_xpm},
        {"align_left", align_left_xpm},         {"align_centre", align_centre_xpm},
        {"align_right", align_right_xpm},       {"format_bullets", format_bullets_xpm},
        // The Load Case bar.
        {"previous_case", previous_case_xpm},   {"next_case", next_case_xpm},
        {"toggle_nonlinear", toggle_nonlinear_xpm},
    };
    for (const TNamedPicture& picture : kPictures)
        if (name == QLatin1String(picture.name)) return IconOf(picture.xpm);
    return {};
}

QIcon ApplicationIcon() { return IconOf(braceworks_xpm); }

QIcon WindowKindIcon(int kind) {
    switch (kind) {
        case kFrameWindow: return IconOf(frame_xpm);
        case kDataWindow: return IconOf(data_xpm);
        case kLoadWindow: return IconOf(load_xpm);
        case kResultWindow: return IconOf(result_xpm);
        case kPlotWindow: return IconOf(plot_xpm);
        case kCalcWindow: return IconOf(calc_xpm);
        case kReportWindow: return IconOf(report_xpm);
        default: return {};
    }
}

}  // namespace bw
