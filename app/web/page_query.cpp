/*
 * Reads the game's options from the query string of the page's address; a level that is missing,
 * not a number or below 1 becomes 0.
 */
#include "app/web/page_query.h"

#include <emscripten/emscripten.h>

namespace {

EM_JS(int, QueryLevel, (), {
    const level = Number.parseInt(new URLSearchParams(location.search).get("level"), 10);
    return Number.isInteger(level) && level > 0 ? level : 0;
});

EM_JS(bool, QueryHold, (), { return new URLSearchParams(location.search).has("hold"); });

}  // namespace

int PageQuery::Level() {
    return QueryLevel();
}

bool PageQuery::Hold() {
    return QueryHold();
}
