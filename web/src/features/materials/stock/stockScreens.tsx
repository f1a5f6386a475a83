import { ExternalMaterialStockScreen } from "./ExternalMaterialStockScreen";
import { ItemStockScreen } from "./ItemStockScreen";
import { KitStockScreen } from "./KitStockScreen";

export const KitStock = () => <KitStockScreen />;
export const KitStockLight = () => <KitStockScreen light />;
export const ItemStock = () => <ItemStockScreen />;
export const ItemStockLight = () => <ItemStockScreen light />;
export const ExternalMaterialStock = ExternalMaterialStockScreen;
export { StockViewScreen as StockView } from "./view/StockViewScreen";
export { ExternalMaterialPage, ItemPage, KitItemPage, KitPage, ManualLabelPage } from "./view/StockViewPages";
