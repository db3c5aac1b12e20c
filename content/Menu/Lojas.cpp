#include "content/Menu/Lojas.h"

#include "content/Menu/GaragePanel.h"

namespace content {

std::span<const Loja> lojas() {
    static const Loja table[] = {
        {"Caminhoes", "Caminhões", buildGaragePanel},
    };
    return table;
}

}  // namespace content
