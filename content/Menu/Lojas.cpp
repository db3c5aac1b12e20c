/*
 * Holds the menu's table of shops; it is static, so the returned span stays valid after the call.
 */
#include "content/Menu/Lojas.h"

#include "content/Menu/GaragePanel.h"
#include "content/Player/LojaAcessorios.h"
#include "content/Workshop/Oficina.h"

namespace content {

std::span<const Loja> lojas() {
    static const Loja table[] = {
        {"Caminhoes", "Caminhões", buildGaragePanel},
        {"Acessorios", "Acessórios", buildAccessoryPanel},
        {"Oficina", "Oficina", buildOficina},
    };
    return table;
}

}  // namespace content
