#include "game/enemies/enemies_types.h"

#include "game/enemies/field_of_view.h"
#include "game/enemies/hideable.h"

void RegisterEnemiesTypes() {
    FieldOfView::Register();
    Hideable::Register();
}
