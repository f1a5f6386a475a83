import { KitStockScreen } from "./KitStockScreen";

export const KitStock = () => <KitStockScreen />;
export const KitStockLight = () => <KitStockScreen light />;
