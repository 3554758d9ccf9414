#include "ui/window/raccourcis.h"

#include <Qt>

namespace korvel {

const std::array<Raccourci, 8>& RACCOURCIS() {
    using A = ActionClavier;
    static constexpr std::array<Raccourci, 8> table{{
        {{Qt::Key_Space}, "rac_espace", "rac_espace_desc", A::Toggle},
        {{Qt::Key_R}, "R", "rac_r_desc", A::Reset},
        {{Qt::Key_S}, "S", "rac_s_desc", A::Skip},
        {{Qt::Key_M}, "M", "rac_m_desc", A::RamenerMinuteur},
        {{Qt::Key_D}, "D", "rac_d_desc", A::BasculerTheme},
        {{Qt::Key_F}, "F", "rac_f_desc", A::BasculerOverlay},
        {{Qt::Key_Comma}, "rac_virgule", "rac_virgule_desc", A::BasculerReglages},
        {{Qt::Key_Escape}, "rac_echap", "rac_echap_desc", A::CacherReglages},
    }};
    return table;
}

}  // namespace korvel
