/*
 * Copies one job's cargo name, city and real pay into the row's labels, skipping unset labels.
 */
#include "game/Fretes/Utils/FreteButton.h"

#include "game/Fretes/Cargas.h"

namespace game {

void FreteButton::Fill(const Cargas& carga) {
    if (nomeCarga) nomeCarga->text = carga.nomeCarga;
    if (nomeDestino) nomeDestino->text = carga.nomeCidade;
    if (lucro) lucro->text = "R$ " + std::to_string(carga.lucroReal);
}

}  // namespace game
