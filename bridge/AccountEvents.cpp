/*
 * Turns two host calls into a login request for the stored user id and an in-memory update of one
 * of the user's records.
 */
#include "bridge/AccountEvents.h"

#include "bridge/PluginHelper.h"
#include "core/UserModel.h"

void AccountEvents::loadUseId() {
  PluginHelper::getInstance()->loginOrCreateAccount(UserModel::getInstance()->getUserID());
}

void AccountEvents::syncMyProfile(int isBlind, int elo, int wins, int losses) {
  const UserModel* model = UserModel::getInstance();
  ChessUser* user = isBlind != 0 ? model->getBlindUser() : model->getUser();
  user->setElo(elo);
  user->setWin(wins);
  user->setLoose(losses);
}
